#include "engine/gui/DebugConsole.h"

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct ConsoleState {
    bool visible = false;
    ListenerList<bool> changed;
    std::deque<DebugConsole::LogLine> logs;
    std::size_t capacity = DebugConsole::kDefaultLogCapacity;
    bool collecting = false;
};
ConsoleState& State() {
    static ConsoleState state;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        state.visible = false;
        state.changed.Clear();
        state.logs.clear();
        state.collecting = false;  // the log's listeners are gone with the reset
    });
    return state;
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
    s.capacity = capacity == 0 ? 1 : capacity;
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

}  // namespace Engine
