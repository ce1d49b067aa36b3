#pragma once
// Decides after every frame whether the hardware mouse or the gamepad's virtual mouse is the
// active one: gamepad activity (a stick past 0.01, a real button pressed) picks the virtual
// mouse, mouse or keyboard activity (a key or button released, the pointer moved) the hardware
// one, gamepad first; no activity changes nothing. On a change both pointers are warped to where
// the last active one was, and the input manager learns the device.
#include <memory>

#include "engine/rx/Subscription.h"

namespace Engine {
class Mouse;
}

namespace Tarn::Inputs {

class VirtualMouseController;

class InputMouseSwitcher {
public:
    static constexpr float k_eplsion = 0.01f;

    explicit InputMouseSwitcher(VirtualMouseController* virtualMouseController);
    ~InputMouseSwitcher();
    InputMouseSwitcher(const InputMouseSwitcher&) = delete;
    InputMouseSwitcher& operator=(const InputMouseSwitcher&) = delete;

    Engine::Mouse* ActiveMouse() const { return m_activeMouse; }
    Engine::Mouse* hardwareMouse() const;
    Engine::Mouse* virtualMouse() const;

    void TickActiveMouse();
    static bool IsGamepadInputActive();
    static bool IsMouseOrKBInputActive();
    void SetMouse(Engine::Mouse* mouse);
    void Dispose();

private:
    bool Alive(Engine::Mouse* mouse) const;

    Engine::Mouse* m_activeMouse = nullptr;
    Engine::Mouse* lastActiveMouse = nullptr;
    VirtualMouseController* m_virtualMouseHandler;
    // Keeps the virtual device alive as long as the switcher may name it.
    std::shared_ptr<Engine::Mouse> m_virtualDevice;
    Engine::Rx::Subscription m_tickDisposable;
};

}  // namespace Tarn::Inputs
