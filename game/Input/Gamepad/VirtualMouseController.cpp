/*
 * Drives an added mouse device from the gamepad. Movement is polled from the left stick in Tick,
 * while button changes come through the trigger's subscriptions and are queued as whole mouse
 * states. The enabled flag gates the movement only, and Dispose ends the subscriptions only.
 */
#include "game/Input/Gamepad/VirtualMouseController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Screen.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputAction/InputActions.h"

namespace Tarn::Inputs {

VirtualMouseController::VirtualMouseController(InputActions* actions) : m_inputActions(actions) {
    m_virtualMouse = Engine::Mouse::AddMouse("VirtualMouse");
    if (!Engine::Mouse::IsAdded(m_virtualMouse.get())) {
        Engine::Debug::LogError("VirtualMouseHandler: Failed to add virtual mouse device");
        m_virtualMouse = Engine::Mouse::AddMouse("VirtualMouse");
    }
    // The pointer starts in the middle: (960, 540) on a 1920 by 1080 screen.
    VirtualMouseExt::StickMouseTo(m_virtualMouse.get(), Engine::Screen::width() * 0.5f,
                                  Engine::Screen::height() * 0.5f);
    auto& trigger = m_inputActions->TriggerButton();
    // The callbacks hold this, so the destructor has to end these subscriptions.
    m_observables.push_back(trigger.Started.Subscribe([this](float) { OnMouseButtonTriggered(0, true); }));
    m_observables.push_back(trigger.Cancelled.Subscribe([this](float) { OnMouseButtonTriggered(0, false); }));
}

VirtualMouseController::~VirtualMouseController() {
    Dispose();
}

// Can be called again: the list is empty after the first call, so the destructor then finds
// nothing to end.
void VirtualMouseController::Dispose() {
    for (auto& s : m_observables) s.Dispose();
    m_observables.clear();
}

void VirtualMouseController::OnMouseButtonTriggered(int button, bool pressed) {
    // Built on the last queued state, so a change still waiting in the queue is carried over, not
    // undone.
    Engine::MouseState state = m_virtualMouse->lastQueuedState();
    state.buttons[button] = pressed;
    m_virtualMouse->QueueState(state);
}

void VirtualMouseController::Tick() {
    if (!enabled) return;
    const Engine::Vector2 stick = m_inputActions->LeftStick().value();
    const float dt = Engine::Time::deltaTime();
    // Scaled by frame time: a stick at 0.5 in a 0.02 s frame moves 0.5 * 0.02 * 1000 = 10 px.
    const Engine::Vector2 d{stick.x * dt * kPixelsPerSecond, stick.y * dt * kPixelsPerSecond};
    Engine::Vector2 p = m_virtualMouse->position() + d;
    p.x = std::clamp(p.x, 0.0f, static_cast<float>(Engine::Screen::width()));
    p.y = std::clamp(p.y, 0.0f, static_cast<float>(Engine::Screen::height()));
    VirtualMouseExt::StickMouseTo(m_virtualMouse.get(), p);
    // The delta is the movement before clamping, so at a screen edge it still reports the stick's
    // push while the position stands still.
    m_virtualMouse->SetDelta(d);
}

}  // namespace Tarn::Inputs
