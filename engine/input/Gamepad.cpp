/*
 * Holds the state of a single pad and feeds it from a queue, one state per NextFrame call. The
 * setters and PushState only append to the queue; the readers compare the current state with the
 * previous one to tell held, pressed and released apart. All of it lives in one shared PadState,
 * so the Gamepad object that current returns carries no data of its own.
 */
#include "engine/input/Gamepad.h"

#include <deque>

#include "engine/input/Input.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
// Analogue controls count as pressed from here on (the triggers and the stick directions).
constexpr float kPressPoint = 0.5f;

// The readers use now and last; lastQueued is the newest state pushed, which the single-control
// setters build on.
struct PadState {
    bool connected = false;
    std::string name;
    GamepadState now, last, lastQueued;
    std::deque<GamepadState> queue;
};

PadState& State() {
    static PadState s;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = PadState(); });
    return s;
}

// The order is held, pressed this frame, released this frame: (true, false) gives {true, true,
// false}, and (true, true) gives {true, false, false}.
ButtonControl Edge(bool now, bool before) {
    return {now, now && !before, !now && before};
}

// Indexed by GamepadButton, so the order must match the enum and there must be a name for each
// value below Count.
constexpr const char* kNames[] = {"buttonSouth",    "buttonEast",    "buttonNorth",    "buttonWest",
                                  "start",          "select",        "leftShoulder",   "rightShoulder",
                                  "leftStickPress", "rightStickPress"};
}  // namespace

Gamepad* Gamepad::current() {
    static Gamepad pad;
    return State().connected ? &pad : nullptr;
}

const std::string& Gamepad::name() const {
    return State().name;
}
const GamepadState& Gamepad::state() const {
    return State().now;
}

ButtonControl Gamepad::button(GamepadButton b) const {
    auto i = static_cast<size_t>(b);
    if (i >= static_cast<size_t>(GamepadButton::Count)) return {};
    return Edge(State().now.buttons[i], State().last.buttons[i]);
}

std::vector<GamepadControl> Gamepad::allButtons() const {
    const PadState& s = State();
    std::vector<GamepadControl> out;
    for (size_t i = 0; i < static_cast<size_t>(GamepadButton::Count); ++i)
        out.push_back({kNames[i], Edge(s.now.buttons[i], s.last.buttons[i]), false});
    // The triggers are buttons of their own; their directions and the sticks' are derived.
    out.push_back({"leftTrigger", Edge(s.now.leftTrigger >= kPressPoint, s.last.leftTrigger >= kPressPoint), false});
    out.push_back(
        {"rightTrigger", Edge(s.now.rightTrigger >= kPressPoint, s.last.rightTrigger >= kPressPoint), false});
    struct Dir {
        const char* name;
        Vector2 GamepadState::*v;
        int axis;
        float sign;
    };
    // Each direction is one axis of a stick or the d-pad, with the sign that makes it positive;
    // axis 0 is x and 1 is y.
    const Dir dirs[] = {{"dpad/up", &GamepadState::dpad, 1, 1},          {"dpad/down", &GamepadState::dpad, 1, -1},
                        {"dpad/left", &GamepadState::dpad, 0, -1},       {"dpad/right", &GamepadState::dpad, 0, 1},
                        {"leftStick/up", &GamepadState::leftStick, 1, 1}, {"leftStick/down", &GamepadState::leftStick, 1, -1},
                        {"leftStick/left", &GamepadState::leftStick, 0, -1},
                        {"leftStick/right", &GamepadState::leftStick, 0, 1}};
    for (const Dir& d : dirs) {
        auto pressed = [&](const GamepadState& g) {
            const Vector2& v = g.*d.v;
            // A left stick at x -0.8 gives 0.8 for "leftStick/left", which is pressed, and -0.8
            // for "leftStick/right", which is not.
            return (d.axis == 0 ? v.x : v.y) * d.sign >= kPressPoint;
        };
        out.push_back({d.name, Edge(pressed(s.now), pressed(s.last)), true});
    }
    return out;
}

// An unknown name gives Count, which button answers with an empty control and SetButton ignores.
GamepadButton Gamepad::ButtonOf(std::string_view name) {
    for (size_t i = 0; i < static_cast<size_t>(GamepadButton::Count); ++i)
        if (name == kNames[i]) return static_cast<GamepadButton>(i);
    return GamepadButton::Count;
}

const char* Gamepad::NameOf(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    return i < static_cast<size_t>(GamepadButton::Count) ? kNames[i] : "";
}

void Gamepad::Connect(std::string_view name) {
    Input::EnsureHooked();
    PadState& s = State();
    s.connected = true;
    s.name = std::string(name);
}

void Gamepad::Disconnect() {
    // Replaces everything, so queued states and the base for later setters are dropped along with
    // the name.
    State() = PadState();
}

void Gamepad::PushState(const GamepadState& state) {
    Input::EnsureHooked();
    PadState& s = State();
    s.queue.push_back(state);
    s.lastQueued = state;
}

void Gamepad::SetLeftStick(Vector2 v) {
    // Starts from the newest queued state, not the current one, so changes made in one frame build
    // on each other. SetLeftStick followed by SetButton queues two states, the second holding both
    // changes, and they take two NextFrame calls to arrive.
    GamepadState g = State().lastQueued;
    g.leftStick = v;
    PushState(g);
}
void Gamepad::SetRightStick(Vector2 v) {
    GamepadState g = State().lastQueued;
    g.rightStick = v;
    PushState(g);
}
void Gamepad::SetDPad(Vector2 v) {
    GamepadState g = State().lastQueued;
    g.dpad = v;
    PushState(g);
}
void Gamepad::SetTriggers(float left, float right) {
    GamepadState g = State().lastQueued;
    g.leftTrigger = left;
    g.rightTrigger = right;
    PushState(g);
}
void Gamepad::SetButton(GamepadButton b, bool down) {
    auto i = static_cast<size_t>(b);
    if (i >= static_cast<size_t>(GamepadButton::Count)) return;
    GamepadState g = State().lastQueued;
    g.buttons[i] = down;
    PushState(g);
}

void Gamepad::NextFrame() {
    PadState& s = State();
    // The old state is saved even when nothing is queued. A button that stays down is therefore
    // reported as pressed for one frame only, then just as held.
    s.last = s.now;
    if (!s.queue.empty()) {
        // Only one state is taken per frame, so a press and a release queued together are each
        // seen for a frame instead of cancelling out.
        s.now = s.queue.front();
        s.queue.pop_front();
    }
}

}  // namespace Engine
