/*
 * Decides at the end of each frame which mouse drives the pointer, the hardware one or the
 * gamepad's virtual one, from the input seen in that frame. The constructor starts the tick, which
 * picks a target, stores it through SetMouse and tells the input manager the matching device. When
 * the choice changes, both mice are given the previous one's position so the pointer does not
 * jump.
 */
#include "game/Input/InputMouseSwitcher.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/rx/Observable.h"
#include "game/Input/Gamepad/VirtualMouseController.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputManager.h"

namespace Tarn::Inputs {

InputMouseSwitcher::InputMouseSwitcher(VirtualMouseController* virtualMouseController)
    : m_virtualMouseHandler(virtualMouseController),
      m_virtualDevice(virtualMouseController ? virtualMouseController->virtualMouseDevice() : nullptr) {
    auto tick = [this](int64_t) { TickActiveMouse(); };
    m_tickDisposable = Engine::Rx::EveryEndOfFrame().Subscribe(tick);
}

InputMouseSwitcher::~InputMouseSwitcher() {
    // The tick captures this, so the subscription must end before the object does.
    Dispose();
}

void InputMouseSwitcher::Dispose() {
    m_tickDisposable.Dispose();
}

Engine::Mouse* InputMouseSwitcher::hardwareMouse() const {
    return Engine::Mouse::current();
}

Engine::Mouse* InputMouseSwitcher::virtualMouse() const {
    return m_virtualDevice.get();
}

bool InputMouseSwitcher::IsGamepadInputActive() {
    Engine::Gamepad* pad = Engine::Gamepad::current();
    if (!pad) return false;
    if (pad->leftStick().magnitude() > k_eplsion || pad->rightStick().magnitude() > k_eplsion) return true;
    // Synthetic controls are left out, so only a real button press counts as gamepad use.
    for (const auto& control : pad->allButtons())
        if (control.state.wasPressedThisFrame && !control.synthetic) return true;
    return false;
}

bool InputMouseSwitcher::IsMouseOrKBInputActive() {
    // Keys and mouse buttons count on release, so holding one does not switch yet.
    if (Engine::Keyboard::current().anyKey().wasReleasedThisFrame) return true;
    Engine::Mouse* mouse = Engine::Mouse::current();
    if (!mouse) return false;
    if (mouse->leftButton().wasReleasedThisFrame || mouse->rightButton().wasReleasedThisFrame) return true;
    return mouse->delta().sqrMagnitude() > k_eplsion;
}

void InputMouseSwitcher::TickActiveMouse() {
    Engine::Mouse* target = nullptr;
    // The gamepad wins when both were used in one frame.
    if (IsGamepadInputActive())
        target = virtualMouse();
    else if (IsMouseOrKBInputActive())
        target = hardwareMouse();
    // A frame without input keeps the current mouse.
    if (!target) return;
    SetMouse(target);
    // On the first choice there is no earlier mouse, so no position is carried over.
    if (lastActiveMouse && lastActiveMouse != m_activeMouse) {
        const Engine::Vector2 p = lastActiveMouse->position();
        VirtualMouseExt::StickMouseTo(hardwareMouse(), p);
        VirtualMouseExt::StickMouseTo(virtualMouse(), p);
    }
    lastActiveMouse = m_activeMouse;
}

void InputMouseSwitcher::SetMouse(Engine::Mouse* mouse) {
    m_activeMouse = mouse;
    InputManager* im = InputManager::IsDestroyed() ? nullptr : InputManager::I();
    if (!im) return;
    // The virtual mouse is recognised by its name, and counts as gamepad only while a pad is
    // connected.
    const bool gamepad = Engine::Gamepad::current() && mouse && mouse->name().find("Virtual") != std::string::npos;
    im->SetInputDevice(gamepad ? InputDevice::Gamepad : InputDevice::Mouse);
}

}  // namespace Tarn::Inputs
