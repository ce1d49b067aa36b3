/*
 * Makes the camera's asset types known to the engine's reflection and lists the fields of two of
 * them by name. The registration objects do their work while they are constructed at program
 * start, and the Reflect functions then describe each type through the builder. CameraController
 * reads the resulting values through setting() and constrain().
 */
#include "game/Controller/Camera/Core/ControllerSetting.h"

#include "engine/reflection/Registration.h"
#include "engine/tween/EaseNames.h"

namespace Tarn::Controllers {

namespace {
// Nothing refers to these constants by name; they exist for what their constructors do.
const Engine::AutoRegister<ControllerSetting> kControllerSettingType;
const Engine::AutoRegister<CameraControlConstrain> kCameraControlConstrainType;
const Engine::AutoRegister<WalkPatternSaveFile> kWalkPatternSaveFileType;
}  // namespace

// Lists every data member of the class, so a new member needs a line here too, or reflection will
// not know it.
void ControllerSetting::Reflect(Engine::TypeBuilder<ControllerSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    // Each minimum must stay at or below its maximum, here and in the focal-length and focus-time
    // pairs: they go straight into std::clamp, which is undefined for a reversed range.
    t.Field("MinFOV", &ControllerSetting::MinFOV);
    t.Field("MaxFOV", &ControllerSetting::MaxFOV);
    t.Field("MinFocalLength", &ControllerSetting::MinFocalLength);
    t.Field("MaxFocalLength", &ControllerSetting::MaxFocalLength);
    t.Field("defaultConstrain", &ControllerSetting::defaultConstrain);
    t.Field("FocusAngleSpeed", &ControllerSetting::FocusAngleSpeed);
    t.Field("FocusEase", &ControllerSetting::FocusEase);
    t.Field("MinFocusTime", &ControllerSetting::MinFocusTime);
    t.Field("MaxFocusTime", &ControllerSetting::MaxFocusTime);
    t.Field("PuzzleZoomSpeed", &ControllerSetting::PuzzleZoomSpeed);
    t.Field("PuzzleZoomTargetFOV", &ControllerSetting::PuzzleZoomTargetFOV);
    t.Field("PuzzleZoomMinTime", &ControllerSetting::PuzzleZoomMinTime);
    t.Field("PuzzleShowDuration", &ControllerSetting::PuzzleShowDuration);
    // An animation curve, like PuzzleZoomEase, whereas FocusEase above is an Ease value.
    t.Field("PuzzleFocusEase", &ControllerSetting::PuzzleFocusEase);
    t.Field("PuzzleZoomEase", &ControllerSetting::PuzzleZoomEase);
    t.Field("PanoramaEnterZoomTargetFOV", &ControllerSetting::PanoramaEnterZoomTargetFOV);
    t.Field("TalkEnterZoomTargetFOV", &ControllerSetting::TalkEnterZoomTargetFOV);
    t.Field("DefaultWalkPattern", &ControllerSetting::DefaultWalkPattern);
    t.Field("WalkSound", &ControllerSetting::WalkSound);
    // At 0 the focus cast runs in every late frame in which time has advanced.
    t.Field("FocusChangeDelay", &ControllerSetting::FocusChangeDelay);
    t.Field("IntersectByDetectSuccessPercentage", &ControllerSetting::IntersectByDetectSuccessPercentage);
    t.Field("IntersectByRendererSuccessPercentage", &ControllerSetting::IntersectByRendererSuccessPercentage);
    t.Field("FocusDifferenceThreshold", &ControllerSetting::FocusDifferenceThreshold);
    t.Field("ExposureMinEV", &ControllerSetting::ExposureMinEV);
    t.Field("ExposureMaxEV", &ControllerSetting::ExposureMaxEV);
    t.Field("ItemPickUpFadeTime", &ControllerSetting::ItemPickUpFadeTime);
}

void CameraControlConstrain::Reflect(Engine::TypeBuilder<CameraControlConstrain>& t) {
    t.Base<Engine::ScriptableObject>();
    // These limits also reach std::clamp, so the order of minimum and maximum matters for pitch
    // and yaw alike. Equal values lock that axis.
    t.Field("eulerMaxX", &CameraControlConstrain::eulerMaxX);
    t.Field("eulerMinX", &CameraControlConstrain::eulerMinX);
    t.Field("eulerMaxY", &CameraControlConstrain::eulerMaxY);
    t.Field("eulerMinY", &CameraControlConstrain::eulerMinY);
}

}  // namespace Tarn::Controllers
