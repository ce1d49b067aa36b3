/*
 * Keeps the console's visibility, its recent log lines and its named options in one shared state
 * that a world reset empties. The Add functions wrap typed getters and setters into text ones and
 * store them through Put. SetOption checks and normalises incoming text, calls the wrapped setter,
 * reads the value back and then notifies listeners; StepOption goes the same way. The wrapped
 * setters rely on that check, so values should reach them through SetOption.
 */
#include "engine/gui/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct ConsoleState {
    bool visible = false;
    ListenerList<bool> changed;
    std::deque<DebugConsole::LogLine> logs;
    std::size_t capacity = DebugConsole::kDefaultLogCapacity;
    bool collecting = false;
    // Held by pointer, so an Option's address stays the same while the vector grows or other
    // options are erased. The pointers from Options and FindOption depend on this and last until
    // that option is removed or the world resets.
    std::vector<std::unique_ptr<DebugConsole::Option>> options;
    ListenerList<const std::string&, const std::string&> optionChanged;
};
ConsoleState& State() {
    static ConsoleState state;
    // Registered once, on the first use of the state. The capacity is not reset, but
    // StartLogCollection sets it again before collecting resumes.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        state.visible = false;
        state.changed.Clear();
        state.logs.clear();
        state.collecting = false;  // the log's listeners are gone with the reset
        state.options.clear();
        state.optionChanged.Clear();
    });
    return state;
}

// Replacing assigns into the existing object, so pointers already handed out then see the new
// option.
void Put(DebugConsole::Option option) {
    auto& options = State().options;
    for (auto& o : options)
        if (o->name == option.name) {
            *o = std::move(option);
            return;
        }
    options.push_back(std::make_unique<DebugConsole::Option>(std::move(option)));
}

// The whole text must be one finite number, whatever the locale: "1.5" passes, while "1.5x", " 1",
// "+1", "inf" and the empty text give nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Matches exactly, case included, so "True" gives nothing.
std::optional<bool> ParseSwitch(std::string_view text) {
    if (text == "true" || text == "on" || text == "1") return true;
    if (text == "false" || text == "off" || text == "0") return false;
    return std::nullopt;
}

// Its result is false in every case, so a caller can store the reason and fail in one return
// statement. A null `error` drops the reason.
bool Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

bool DebugConsole::panelVisible() {
    return State().visible;
}

void DebugConsole::SetPanelVisible(bool visible) {
    ConsoleState& s = State();
    if (s.visible == visible) return;
    s.visible = visible;
    s.changed.Invoke(visible);
}

ListenerList<bool>& DebugConsole::PanelVisibilityChanged() {
    return State().changed;
}

void DebugConsole::StartLogCollection(std::size_t capacity) {
    ConsoleState& s = State();
    // At least one line is kept. A repeated call may change the capacity even though collection
    // already runs; a smaller one trims the list when the next line arrives.
    s.capacity = capacity == 0 ? 1 : capacity;
    // A second listener would store each line twice.
    if (s.collecting) return;
    s.collecting = true;
    Debug::AddListener([](const LogEntry& e) {
        ConsoleState& st = State();
        st.logs.push_back({e.type, e.message, {}});
        while (st.logs.size() > st.capacity) st.logs.pop_front();
    });
}

const std::deque<DebugConsole::LogLine>& DebugConsole::Logs() {
    return State().logs;
}

void DebugConsole::AddNumber(std::string category, std::string name, float step, std::function<float()> get,
                             std::function<void(float)> set) {
    Option o{std::move(name), std::move(category), OptionKind::Number, step, {}, nullptr, nullptr};
    o.get = [get] { return get ? Format("{0}", get()) : std::string("0"); };
    o.set = [set](const std::string& v) {
        // Dereferenced without a check: SetOption has already refused text that does not parse.
        if (set) set(*ParseNumber(v));
    };
    Put(std::move(o));
}

void DebugConsole::AddSwitch(std::string category, std::string name, std::function<bool()> get,
                             std::function<void(bool)> set) {
    Option o{std::move(name), std::move(category), OptionKind::Switch, 0, {}, nullptr, nullptr};
    // A missing getter reads as "false".
    o.get = [get] { return get && get() ? std::string("true") : std::string("false"); };
    o.set = [set](const std::string& v) {
        if (set) set(*ParseSwitch(v));
    };
    Put(std::move(o));
}

void DebugConsole::AddAction(std::string category, std::string name, std::function<void()> run) {
    Option o{std::move(name), std::move(category), OptionKind::Action, 0, {}, nullptr, nullptr};
    o.set = [run](const std::string&) {
        if (run) run();
    };
    Put(std::move(o));
}

void DebugConsole::AddChoice(std::string category, std::string name, std::vector<std::string> choices,
                             std::function<int()> get, std::function<void(int)> set) {
    Option o{std::move(name), std::move(category), OptionKind::Choice, 0, choices, nullptr, nullptr};
    o.get = [get, choices] {
        const int i = get ? get() : -1;
        // An index outside the list, or a missing getter, reads as the empty text.
        return i >= 0 && i < static_cast<int>(choices.size()) ? choices[i] : std::string();
    };
    // Turns the name back into its index. When a name occurs twice the first one wins, so the
    // second can't be chosen this way.
    o.set = [set, choices](const std::string& v) {
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == v) {
                if (set) set(static_cast<int>(i));
                return;
            }
    };
    Put(std::move(o));
}

void DebugConsole::AddText(std::string category, std::string name, std::function<std::string()> get,
                           std::function<void(const std::string&)> set) {
    Option o{std::move(name), std::move(category), OptionKind::Text, 0, {}, nullptr, nullptr};
    o.get = [get] { return get ? get() : std::string(); };
    // Stored as given, without a wrapper; SetOption skips it when it is empty.
    o.set = std::move(set);
    Put(std::move(o));
}

void DebugConsole::RemoveOption(std::string_view name) {
    auto& options = State().options;
    std::erase_if(options, [name](const auto& o) { return o->name == name; });
}

std::vector<const DebugConsole::Option*> DebugConsole::Options() {
    std::vector<const Option*> out;
    for (const auto& o : State().options) out.push_back(o.get());
    return out;
}

std::vector<std::string> DebugConsole::Categories() {
    std::vector<std::string> out;
    // Categories come out in the order of their first option.
    for (const auto& o : State().options)
        if (std::find(out.begin(), out.end(), o->category) == out.end()) out.push_back(o->category);
    return out;
}

const DebugConsole::Option* DebugConsole::FindOption(std::string_view name) {
    for (const auto& o : State().options)
        if (o->name == name) return o.get();
    return nullptr;
}

std::optional<std::string> DebugConsole::GetOption(std::string_view name) {
    const Option* o = FindOption(name);
    if (!o || o->kind == OptionKind::Action || !o->get) return std::nullopt;
    return o->get();
}

bool DebugConsole::SetOption(std::string_view name, std::string_view value, std::string* error) {
    const Option* found = FindOption(name);
    if (!found) return Refuse(error, "no console option " + std::string(name));
    // A copy: the setter may add or replace options.
    const Option o = *found;
    std::string text(value);
    switch (o.kind) {
        case OptionKind::Number:
            if (!ParseNumber(text)) return Refuse(error, o.name + " takes a number, not '" + text + "'");
            break;
        case OptionKind::Switch:
            if (!ParseSwitch(text)) return Refuse(error, o.name + " takes true or false, not '" + text + "'");
            // The setter and its listeners deal with one spelling only: "on" and "1" both become
            // "true".
            text = *ParseSwitch(text) ? "true" : "false";
            break;
        case OptionKind::Choice: {
            // A name wins over an index: with the choices "1" and "0", the text "1" picks the
            // first choice, not the second.
            const bool named = std::find(o.choices.begin(), o.choices.end(), text) != o.choices.end();
            if (!named) {
                // Otherwise the text must be a whole index in range, which is replaced by its
                // name: with "low" and "high", "1" becomes "high" and "2" is refused.
                int index = -1;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
                if (ec != std::errc() || end != text.data() + text.size() || index < 0 ||
                    index >= static_cast<int>(o.choices.size()))
                    return Refuse(error, o.name + " has no choice '" + text + "'");
                text = o.choices[index];
            }
            break;
        }
        case OptionKind::Action:
            if (!text.empty()) return Refuse(error, o.name + " is an action and takes no value");
            break;
        case OptionKind::Text:
            break;
    }
    // An option without a setter still counts as set, and listeners are still told.
    if (o.set) o.set(text);
    // Read back through the getter, so listeners hear the value in force, for instance after a
    // setter that limits it. If the setter removed the option, the value is empty.
    const std::string now =
        o.kind == OptionKind::Action ? std::string("run") : GetOption(o.name).value_or("");
    State().optionChanged.Invoke(o.name, now);
    return true;
}

bool DebugConsole::StepOption(std::string_view name, int direction, std::string* error) {
    const Option* o = FindOption(name);
    if (!o) return Refuse(error, "no console option " + std::string(name));
    if (o->kind != OptionKind::Number) return Refuse(error, o->name + " is not a number");
    // Text from the getter that is not a finite number counts as 0.
    const float now = ParseNumber(o->get()).value_or(0);
    // Only the sign of `direction` matters, and 0 steps up. From 1.5 with a step of 0.5, -1 gives
    // 1. A sum that overflows to infinity is refused by SetOption.
    return SetOption(name, Format("{0}", now + (direction < 0 ? -o->step : o->step)), error);
}

ListenerList<const std::string&, const std::string&>& DebugConsole::OptionChanged() {
    return State().optionChanged;
}

}  // namespace Engine
