#pragma once
// A timeline clip that turns the panorama camera to a stored rotation while the game runs; when
// the clip stops the turn is killed where it is.
#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "game/Timeline/TimeControlBase.h"

namespace Tarn::Controllers {

class CameraFocusTimeControl : public TimeControlBase {
public:
    std::string_view GetTypeName() const override { return "CameraFocusTimeControl"; }
    static void Reflect(Engine::TypeBuilder<CameraFocusTimeControl>& t);

    Engine::Quaternion TargetQuaternion = Engine::Quaternion::identity();
    float Time = 1;
    Engine::Ease EasingType = Engine::Ease::InOutSine;

    void SetupAction() override { InitSequence(); }
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    const Engine::Tween& focus() const { return m_focus; }

private:
    Engine::Tween m_focus;
};

inline const Engine::RegisterComponent<CameraFocusTimeControl> kCameraFocusTimeControlComponent;

}  // namespace Tarn::Controllers
