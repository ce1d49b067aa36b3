#pragma once
// What a run prints of the debug surfaces: each change of a debug console option ("Console
// CurrentTimeScale = 2"), the console's and the debug tools' log lines (flow jumps, skips), the
// home screen's flow panel as it is shown or hidden, and the runtime inspector's panels as their
// toggle shows or hides them.
#include <functional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

namespace Tarn::UI {
class DebugGameFlowUI;
class InspectorPanelHandler;
}  // namespace Tarn::UI

namespace Tarn::App {

class DebugPrinter {
public:
    using PrintFn = std::function<void(const std::string&)>;
    explicit DebugPrinter(PrintFn print);
    ~DebugPrinter();
    DebugPrinter(const DebugPrinter&) = delete;
    DebugPrinter& operator=(const DebugPrinter&) = delete;

    // Once per frame: what changed since the last frame.
    void Watch();
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void WatchFlowPanel();
    void WatchInspector();

    PrintFn m_print;
    int m_log = -1;
    int m_frames = 0;
    Engine::Ref<UI::DebugGameFlowUI> m_panel;
    Engine::Ref<UI::InspectorPanelHandler> m_handler;
    std::string m_flowPanel = "hidden";
    std::string m_inspector = "none";
    Engine::Lifetime m_life;
};

}  // namespace Tarn::App
