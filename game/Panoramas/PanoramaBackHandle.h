#pragma once
// The view-level back target while the player looks around a panorama: it takes no back (the back
// stack then falls back to the pause menu), hides the back button, brings the panorama view back
// whenever it becomes the top again, and turns sticks and buttons into camera and HUD events.
#include <string>

#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"

namespace Tarn::Panoramas {

class PanoramaBackHandle : public Inputs::IBackTarget, public Inputs::IAdditionalButtonGamepadReciever {
public:
    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::View; }
    bool CanBack() const override { return false; }
    bool ShowBackBtn() const override { return false; }
    // The panorama view, unless it is already shown.
    Engine::Task<void> OnEnter() override;
    Engine::Task<void> OnLeave() override;
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "PanoramaBackHandle"; }

    void OnNorthButton() override;
    void OnWestButton() override;
    void OnOptionButton() override;
    // Turns the panorama camera by stick × the input tuning's sensitivity × the frame time.
    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2) override {}
    void OnTrigger() override {}
    void OnTriggerRelease() override {}
};

}  // namespace Tarn::Panoramas
