#pragma once
// The debug console's panel: whether it is shown, and a notification each time that changes
// (the developer tools raise it; tests raise it to act as the tools). Once started, it also keeps
// the latest log lines (a bounded list, oldest dropped first) for the bug report.
#include <cstddef>
#include <deque>
#include <string>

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
};

}  // namespace Engine
