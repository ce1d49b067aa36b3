#pragma once
// The gamepad: the current one or none, with a name (its brand shows in it), two sticks, the
// d-pad, two analogue triggers, shoulders, face and menu buttons. Every control has its per-frame
// edges; controls the input layer derives from others (the d-pad's and sticks' directions, the
// triggers' press) are marked synthetic. Injected states are queued and take effect at the next
// input update, one state per frame.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Mouse.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class GamepadButton {
    South,
    East,
    North,
    West,
    Start,
    Select,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    Count
};

struct GamepadState {
    Vector2 leftStick, rightStick, dpad;
    float leftTrigger = 0, rightTrigger = 0;
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons{};
};

struct GamepadControl {
    std::string name;
    ButtonControl state;
    bool synthetic = false;
};

class Gamepad {
public:
    // The connected gamepad, or null.
    static Gamepad* current();

    const std::string& name() const;
    const GamepadState& state() const;
    Vector2 leftStick() const { return state().leftStick; }
    Vector2 rightStick() const { return state().rightStick; }
    Vector2 dpad() const { return state().dpad; }
    ButtonControl button(GamepadButton b) const;
    // Every button-like control with its edges, the derived ones marked synthetic.
    std::vector<GamepadControl> allButtons() const;

    // A button by its control name ("buttonSouth", "start", "leftShoulder"...); Count when unknown.
    static GamepadButton ButtonOf(std::string_view name);
    static const char* NameOf(GamepadButton b);

    // ---- injection (applied at the next input update)
    static void Connect(std::string_view name);
    static void Disconnect();
    static void PushState(const GamepadState& state);
    // A new state from the last queued one with one control changed.
    static void SetLeftStick(Vector2 v);
    static void SetRightStick(Vector2 v);
    static void SetDPad(Vector2 v);
    static void SetTriggers(float left, float right);
    static void SetButton(GamepadButton b, bool down);

    static void NextFrame();
};

}  // namespace Engine
