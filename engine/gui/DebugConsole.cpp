#include "engine/gui/DebugConsole.h"

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct ConsoleState {
    bool visible = false;
    ListenerList<bool> changed;
};
ConsoleState& State() {
    static ConsoleState state;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        state.visible = false;
        state.changed.Clear();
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

}  // namespace Engine
