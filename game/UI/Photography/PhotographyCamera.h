#pragma once
// The camera mode's view-level back target and gamepad receiver: the right stick turns the
// camera, the triggers zoom, the right shoulder is the shutter, west leaves camera mode and north
// opens the photo collection. It also keeps the HUD's UI camera first in the base camera's
// overlay stack.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Engine {
class AdditionalCameraData;
class Camera;
}  // namespace Engine

namespace Tarn::Inputs {
class TARNInputSettings;
}

namespace Tarn::PhotographySystem {
class PhotographySnapController;
}

namespace Tarn::UI::Photography {

class PhotographySnapButton;

class PhotographyCamera : public Engine::MonoBehaviour,
                          public Inputs::IBackTarget,
                          public Inputs::ICompletedGamepadReciever {
public:
    static constexpr float k_Eplision = 0.1f;

    Engine::Ref<PhotographySystem::PhotographySnapController> photographySnap;
    Engine::Ref<Engine::AdditionalCameraData> additionalData;
    Engine::Ref<Engine::Camera> uiCamera;

    // ---- back target
    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::View; }
    bool CanBack() const override;
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "PhotographyCamera"; }

    // ---- gamepad
    void OnLeftButtonPress() override {}
    void OnLeftButtonRelease() override {}
    void OnRightButtonPress() override;
    void OnRightButtonRelease() override;
    void OnLeftTrigger(float value) override;
    void OnRightTrigger(float value) override;
    void OnNorthButton() override;
    void OnWestButton() override;
    void OnOptionButton() override {}
    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    static const Inputs::TARNInputSettings& _inputSetting();
    float zoomMultipier() const;
    bool isFocusing() const { return m_isFocusing; }
    bool startLeavecamera() const { return m_startLeavecamera; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(Engine::TypeBuilder<PhotographyCamera>& t);

private:
    // Leaves camera mode through the camera icon, when allowed.
    void RequestLeave();
    PhotographySnapButton* ShutterButton() const;
    void InsertUICamera();
    static void SetIconButtonsInteractable(bool interactable);

    bool m_isFocusing = false;
    bool m_startLeavecamera = false;
};

}  // namespace Tarn::UI::Photography
