/*
 * Keeps the keyboard's state in one shared record and moves it on a frame at a time. Injection
 * calls only append to queues; NextFrame then saves the held keys as the previous set and applies
 * the queues, and the readers compare the two sets to find presses and releases. A key injected
 * during a frame is therefore not seen until NextFrame has run.
 */
#include "engine/input/Keyboard.h"

#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct KeyboardState {
    std::set<int> down, lastDown;
    std::map<int, std::deque<bool>> queue;
    std::string typed, typedQueue;
};

KeyboardState& State() {
    static KeyboardState s;
    // Registered once, on first use; a world reset then replaces the whole record, so held keys
    // and queued text don't carry over.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = KeyboardState(); });
    return s;
}
}  // namespace

Keyboard& Keyboard::current() {
    static Keyboard keyboard;
    return keyboard;
}

ButtonControl Keyboard::key(int code) const {
    const KeyboardState& s = State();
    const bool now = s.down.count(code) > 0, before = s.lastDown.count(code) > 0;
    return {now, now && !before, !now && before};
}

ButtonControl Keyboard::anyKey() const {
    const KeyboardState& s = State();
    ButtonControl c;
    c.isPressed = !s.down.empty();
    for (int k : s.down)
        if (!s.lastDown.count(k)) c.wasPressedThisFrame = true;
    for (int k : s.lastDown)
        if (!s.down.count(k)) c.wasReleasedThisFrame = true;
    return c;
}

int Keyboard::CodeOf(std::string_view name) {
    static const std::map<std::string, int, std::less<>> kNames = {
        {"escape", KeyCode::Escape},
        {"back", KeyCode::Escape},
        {"space", KeyCode::Space},
        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},
        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace},
        {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
        {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},
        {"leftCtrl", KeyCode::LeftControl},
        {"rightCtrl", KeyCode::RightControl},
        {"leftShift", KeyCode::LeftShift},
        {"rightShift", KeyCode::RightShift},
    };
    // Table names match exactly, so "Escape" is unknown, while a single letter matches in either
    // case: "A" and "a" both give 97.
    if (auto it = kNames.find(name); it != kNames.end()) return it->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::tolower(static_cast<unsigned char>(name[0]));
    return -1;
}

void Keyboard::SetKey(int code, bool down) {
    Input::EnsureHooked();
    State().queue[code].push_back(down);
}

// On an idle key the queue gets true, false: the first update reports a press, the second a
// release, the third neither.
void Keyboard::Press(int code) {
    SetKey(code, true);
    SetKey(code, false);
}

const std::string& Keyboard::inputString() {
    return State().typed;
}

void Keyboard::TypeText(std::string_view text) {
    Input::EnsureHooked();
    State().typedQueue += text;
}

void Keyboard::NextFrame() {
    KeyboardState& s = State();
    // Must come before the queues are applied, or the edges would compare the new set with itself.
    s.lastDown = s.down;
    s.typed = std::move(s.typedQueue);
    s.typedQueue.clear();
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        if (it->second.front())
            s.down.insert(it->first);
        else
            s.down.erase(it->first);
        it->second.pop_front();
        // Drained queues leave the map, which is what lets front() be called above without an
        // empty check.
        it = it->second.empty() ? s.queue.erase(it) : std::next(it);
    }
}

}  // namespace Engine
