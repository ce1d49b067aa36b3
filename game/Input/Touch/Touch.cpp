/*
 * Fills one finger's record from either an engine touch or the active mouse, so that the code
 * after it can treat both alike. Both paths set the phase before MovePosition, which relies on it
 * to tell a new contact from a continuing one.
 */
#include "game/Input/Touch/Touch.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Screen.h"
#include "game/Input/InputManager.h"

namespace Tarn::Inputs::Touch {

// The finger id returns to -1 as well, so whoever reuses the record must set it again.
void Touch::Reset() {
    *this = Touch{};
    maximumPossiblePressure = 1;
}

float Touch::normalizedPressure() const {
    // A zero maximum counts as no pressure, which the clamp then raises to 0.001.
    float p = maximumPossiblePressure != 0 ? pressure / maximumPossiblePressure : 0;
    return std::clamp(p, 0.001f, 1.0f);
}

InputManager* Touch::manager() {
    return InputManager::I();
}

void Touch::MovePosition(Engine::Vector2 p) {
    if (phase == TouchPhase::Began) {
        lastPosition = p;
        deltaPosition = Engine::Vector2::zero();
    } else {
        // The delta is taken before lastPosition advances to the previous position. Beginning at x
        // = 10 and moving to 14, then 20, gives deltas of 4 and 20 - 10 = 10, and leaves
        // lastPosition at 14.
        deltaPosition = p - lastPosition;
        lastPosition = position;
    }
    position = p;
}

void Touch::SetWithTouchData(const Engine::Touch& t, uint64_t tick, float dt) {
    // The number is taken over unchanged, so TouchPhase must keep the engine's phase values.
    phase = static_cast<TouchPhase>(t.phase);
    tapCount = t.tapCount;
    altitudeAngle = t.altitudeAngle;
    azimuthAngle = t.azimuthAngle;
    maximumPossiblePressure = t.maximumPossiblePressure;
    pressure = t.pressure;
    radius = t.radius;
    radiusVariance = t.radiusVariance;
    Engine::Vector2 p = t.position;
    // On a screen 1000 wide, x = -20 becomes 980.
    if (p.x < 0) p.x += static_cast<float>(Engine::Screen::width());
    // A resting finger therefore still produces a move every frame.
    if (phase == TouchPhase::Stationary) phase = TouchPhase::Moved;
    MovePosition(p);
    deltaTime = dt;
    updateTick = tick;
}

bool Touch::SetWithMouseData(uint64_t tick, float dt, MouseType mouseType) {
    if (Engine::Input::touchCount() > 0) return false;
    InputManager* im = InputManager::I();
    Engine::Mouse* mouse = im ? im->ActiveMouse() : nullptr;
    if (!mouse) return false;
    Engine::Vector2 p = mouse->position();
    Engine::ButtonControl b = mouseType == MouseType::Left ? mouse->leftButton() : mouse->rightButton();
    if (b.wasPressedThisFrame) {
        phase = TouchPhase::Began;
        pressure = 1;
        // Setting both positions keeps the place of the previous release out of the new drag's
        // first delta.
        position = lastPosition = p;
        deltaPosition = Engine::Vector2::zero();
    } else if (b.wasReleasedThisFrame) {
        phase = TouchPhase::Ended;
        pressure = 0;
        MovePosition(p);
    } else if (b.isPressed) {
        phase = TouchPhase::Moved;
        pressure = 1;
        MovePosition(p);
    } else {
        return false;
    }
    tapCount = 1;
    maximumPossiblePressure = 1;
    type = TouchType::Mouse;
    deltaTime = dt;
    updateTick = tick;
    return true;
}

}  // namespace Tarn::Inputs::Touch
