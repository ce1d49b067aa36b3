#pragma once
// Camera tunables of the panorama camera control, the photography camera and the photo judgement.
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Ease.h"
#include "game/Controller/Camera/CameraControlConstrain.h"
#include "game/Controller/Camera/WalkPatternSaveFile.h"

namespace Tarn::Controllers {

class ControllerSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "ControllerSetting"; }

    // Zoom range in degrees; MaxFOV is also the reset value.
    float MinFOV = 30;
    float MaxFOV = 60;
    // Zoom range of a physical camera, millimetres.
    float MinFocalLength = 18;
    float MaxFocalLength = 55;
    std::shared_ptr<CameraControlConstrain> defaultConstrain;
    // Focus turns: degrees per second, ease and the clamp of their durations in seconds.
    float FocusAngleSpeed = 40;
    Engine::Ease FocusEase = Engine::Ease::InOutSine;
    float MinFocusTime = 0.5f;
    float MaxFocusTime = 10;
    float PuzzleZoomSpeed = 28.5f;
    // NP camera moves: zoom target, shortest zoom, end point (x, fraction of the move time) and
    // the curves replacing the turn's and the zoom's eases.
    float PuzzleZoomTargetFOV = 20;
    float PuzzleZoomMinTime = 1;
    Engine::Vector2 PuzzleShowDuration{0, 0};
    Engine::AnimationCurve PuzzleFocusEase;
    Engine::AnimationCurve PuzzleZoomEase;
    float PanoramaEnterZoomTargetFOV = 20;
    float TalkEnterZoomTargetFOV = 40;
    std::shared_ptr<WalkPatternSaveFile> DefaultWalkPattern;
    std::string WalkSound;
    // Seconds between two focus casts of a physical camera.
    float FocusChangeDelay = 1;
    float IntersectByDetectSuccessPercentage = 70;
    float IntersectByRendererSuccessPercentage = 50;
    float FocusDifferenceThreshold = 0.5f;
    float ExposureMinEV = -2;
    float ExposureMaxEV = 2;
    float ItemPickUpFadeTime = 1;

    static void Reflect(Engine::TypeBuilder<ControllerSetting>& t);
};

}  // namespace Tarn::Controllers
