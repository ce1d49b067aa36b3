#pragma once
// The debug console's panel: whether it is shown, and a notification each time that changes
// (the developer tools raise it; tests raise it to act as the tools).
#include "engine/events/ListenerList.h"

namespace Engine {

class DebugConsole {
public:
    static bool panelVisible();
    // Notifies only on a change.
    static void SetPanelVisible(bool visible);
    static ListenerList<bool>& PanelVisibilityChanged();
};

}  // namespace Engine
