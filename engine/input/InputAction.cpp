/*
 * Reads physical controls through path strings and turns them into action values, press edges and
 * listener calls. Enable puts the action's address in a shared list, which UpdateAll walks; each
 * Update takes the strongest binding and moves the phase on from there. Disable and the destructor
 * take the address out again, so the walk doesn't reach an action that is gone.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
std::vector<InputAction*>& Enabled() {
    static std::vector<InputAction*> actions;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { actions.clear(); });
    return actions;
}

constexpr std::string_view kGamepad = "<Gamepad>/", kKeyboard = "<Keyboard>/", kMouse = "<Mouse>/";

float Key(int code) {
    return Keyboard::current().key(code).isPressed ? 1.0f : 0.0f;
}

// The value of one binding, or nothing for a path the layer does not know.
std::optional<Vector2> Read(std::string_view path) {
    if (path.starts_with(kGamepad)) {
        std::string_view c = path.substr(kGamepad.size());
        Gamepad* pad = Gamepad::current();
        GamepadState none;
        // Without a pad the controls read as zero, not as unknown, so IsKnownBinding gives the
        // same answer whether or not one is connected.
        const GamepadState& g = pad ? pad->state() : none;
        if (c == "leftStick") return g.leftStick;
        if (c == "rightStick") return g.rightStick;
        if (c == "dpad") return g.dpad;
        if (c == "leftTrigger") return Vector2{g.leftTrigger, 0};
        if (c == "rightTrigger") return Vector2{g.rightTrigger, 0};
        GamepadButton b = Gamepad::ButtonOf(c);
        if (b == GamepadButton::Count) return std::nullopt;
        return Vector2{g.buttons[static_cast<size_t>(b)] ? 1.0f : 0.0f, 0};
    }
    if (path.starts_with(kKeyboard)) {
        std::string_view c = path.substr(kKeyboard.size());
        // Opposite keys cancel: a and d together give x = 0. w and d give (1, 1), which isn't
        // normalised.
        auto composite = [](int l, int r, int d, int u) { return Vector2{Key(r) - Key(l), Key(u) - Key(d)}; };
        if (c == "wasd") return composite('a', 'd', 's', 'w');
        if (c == "arrows")
            return composite(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::UpArrow);
        int code = Keyboard::CodeOf(c);
        if (code < 0) return std::nullopt;
        return Vector2{Key(code), 0};
    }
    if (path.starts_with(kMouse)) {
        std::string_view c = path.substr(kMouse.size());
        if (c == "scroll/y") return Vector2{Input::mouseScrollDelta().y, 0};
        if (c == "scroll") return Input::mouseScrollDelta();
        if (c == "leftButton") return Vector2{Input::GetMouseButton(0) ? 1.0f : 0.0f, 0};
        if (c == "rightButton") return Vector2{Input::GetMouseButton(1) ? 1.0f : 0.0f, 0};
    }
    return std::nullopt;
}
}  // namespace

InputAction::InputAction(std::string name_, InputActionType type_, std::vector<std::string> bindings_)
    : name(std::move(name_)), type(type_), bindings(std::move(bindings_)) {}

// A copy is the same definition, not yet enabled, with listeners of its own.
InputAction::InputAction(const InputAction& other)
    : name(other.name), type(other.type), bindings(other.bindings) {}

// Assigning switches this action off without raising canceled; its listeners and enable count stay
// its own.
InputAction& InputAction::operator=(const InputAction& other) {
    if (this == &other) return *this;
    Disable();
    name = other.name;
    type = other.type;
    bindings = other.bindings;
    return *this;
}

InputAction::~InputAction() {
    std::erase(Enabled(), this);
}

void InputAction::Enable() {
    if (m_enabled) return;
    m_enabled = true;
    ++m_enableCount;
    m_phase = InputActionPhase::Waiting;
    Input::EnsureHooked();
    // An action enabled by a listener isn't in the copy being walked, so its first Update comes
    // with a later walk.
    Enabled().push_back(this);
}

void InputAction::Disable() {
    if (!m_enabled) return;
    m_enabled = false;
    m_phase = InputActionPhase::Disabled;
    m_value = Vector2::zero();
    m_pressed = m_wasPressed = false;
    std::erase(Enabled(), this);
}

bool InputAction::IsKnownBinding(const std::string& path) {
    return Read(path).has_value();
}

Vector2 InputAction::ReadBindings() const {
    // Starts at zero and takes strictly stronger values, so on a tie the earlier binding wins. A
    // stick at (0.6, 0) loses to a held key, 0.36 against 1.
    Vector2 best;
    for (const auto& b : bindings)
        if (auto v = Read(b); v && v->sqrMagnitude() > best.sqrMagnitude()) best = *v;
    if (type != InputActionType::Vector2) best.y = 0;
    return best;
}

// A Button on a trigger reading 0, 0.3, 0.7, 0.4, 0 raises started at 0.3 and performed at 0.7,
// nothing at 0.4 though IsPressed turns false, and canceled at the last 0. A jump from 0 to 1
// raises started and performed in the same update.
void InputAction::Update() {
    const Vector2 before = m_value;
    m_value = ReadBindings();
    m_wasPressed = m_pressed;
    // The absolute value lets an axis press in both directions: -0.7 counts as 0.7.
    const float magnitude = type == InputActionType::Vector2 ? m_value.magnitude() : std::fabs(m_value.x);
    m_pressed = magnitude >= kPressPoint;
    const bool atRest = m_value.sqrMagnitude() == 0;
    if (m_phase == InputActionPhase::Waiting && !atRest) {
        m_phase = InputActionPhase::Started;
        started.Invoke(*this);
    }
    // The phase is tested again because a started listener may have disabled the action; then
    // nothing more is raised.
    if (m_phase == InputActionPhase::Started || m_phase == InputActionPhase::Performed) {
        if (atRest) {
            m_phase = InputActionPhase::Waiting;
            canceled.Invoke(*this);
            return;
        }
        const bool perform = type == InputActionType::Button
                                 ? (m_pressed && !m_wasPressed)
                                 : (m_value.x != before.x || m_value.y != before.y);
        if (perform) {
            m_phase = InputActionPhase::Performed;
            performed.Invoke(*this);
        }
    }
}

void InputAction::UpdateAll() {
    // A listener may enable or disable actions: walk a copy, skipping those gone meanwhile. The
    // outermost walk keeps its copy's storage from frame to frame; a nested one makes its own.
    // (The kept list only ever holds this call's copy, so nothing in it outlives a world.)
    static std::vector<InputAction*> reused;
    static bool walking = false;
    std::vector<InputAction*> own;
    std::vector<InputAction*>& actions = walking ? own : reused;
    // The destructor clears the flag even if a listener throws; otherwise later walks would all
    // count as nested.
    struct Walk {
        bool outer;
        ~Walk() {
            if (outer) walking = false;
        }
    } walk{!walking};
    // Set after actions and walk have read the old value, which tells them whether this walk is
    // the outermost.
    walking = true;
    actions.assign(Enabled().begin(), Enabled().end());
    for (InputAction* a : actions)
        if (std::find(Enabled().begin(), Enabled().end(), a) != Enabled().end()) a->Update();
}

}  // namespace Engine
