#pragma once
// The debug console's panel: whether it is shown, and a notification each time that changes
// (the developer tools raise it; tests raise it to act as the tools). Once started, it also keeps
// the latest log lines (a bounded list, oldest dropped first) for the bug report. The game puts
// its tuning knobs and debug actions in the console as named options, grouped by category; tests
// and input scripts read and set them by name, as the panel would.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/events/ListenerList.h"

namespace Engine {

class DebugConsole {
public:
    static bool panelVisible();
    // Notifies only on a change.
    static void SetPanelVisible(bool visible);
    static ListenerList<bool>& PanelVisibilityChanged();

    struct LogLine {
        LogType type = LogType::Log;
        std::string message;
        std::string stackTrace;  // the platform log keeps none: empty
    };
    static constexpr std::size_t kDefaultLogCapacity = 200;
    // Starts keeping log lines (again after a world reset); idempotent.
    static void StartLogCollection(std::size_t capacity = kDefaultLogCapacity);
    static const std::deque<LogLine>& Logs();

    // ---- options
    enum class OptionKind { Number, Switch, Action, Choice, Text };
    struct Option {
        std::string name;
        std::string category;
        OptionKind kind = OptionKind::Action;
        float step = 0;                    // numbers: what one press of + or - adds
        std::vector<std::string> choices;  // choices: the names offered, in order
        // The value as text (numbers invariant, switches "true"/"false", a choice's name); an
        // action has none.
        std::function<std::string()> get;
        // Takes a value already checked against the kind (an action ignores it).
        std::function<void(const std::string&)> set;
    };
    // A later option of the same name replaces the earlier one, keeping its place.
    static void AddNumber(std::string category, std::string name, float step, std::function<float()> get,
                          std::function<void(float)> set);
    static void AddSwitch(std::string category, std::string name, std::function<bool()> get,
                          std::function<void(bool)> set);
    static void AddAction(std::string category, std::string name, std::function<void()> run);
    // The choice is read and set by its index into `choices`.
    static void AddChoice(std::string category, std::string name, std::vector<std::string> choices,
                          std::function<int()> get, std::function<void(int)> set);
    static void AddText(std::string category, std::string name, std::function<std::string()> get,
                        std::function<void(const std::string&)> set);
    static void RemoveOption(std::string_view name);

    // In the order they were added.
    static std::vector<const Option*> Options();
    static std::vector<std::string> Categories();
    static const Option* FindOption(std::string_view name);
    // The value as text; none for an unknown option or an action.
    static std::optional<std::string> GetOption(std::string_view name);
    // Sets an option from text as the panel would: a number (invariant, "1.5"), a switch ("true",
    // "false", "on", "off", "1", "0"), a choice by name or index, any text; an action runs and
    // takes no value. False, with `error` set, for an unknown option or a value the kind refuses;
    // nothing changes then.
    static bool SetOption(std::string_view name, std::string_view value, std::string* error = nullptr);
    // A number moved by its step (direction +1 or -1).
    static bool StepOption(std::string_view name, int direction, std::string* error = nullptr);
    // After each successful SetOption or StepOption: the name and the value it reads now ("run"
    // for an action).
    static ListenerList<const std::string&, const std::string&>& OptionChanged();
};

}  // namespace Engine
