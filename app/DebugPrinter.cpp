/*
 * Turns debug activity into lines for one print function, by two routes. Callbacks set up in the
 * constructor pass on console option changes and selected log messages as they arrive. Watch polls
 * the flow panel and the inspector instead, comparing each one's state text with the last one
 * kept, so a steady state prints nothing.
 */
#include "app/DebugPrinter.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/gui/DebugConsole.h"
#include "engine/gui/RuntimeInspector.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Debug/DebugGameFlowUI.h"
#include "game/UI/Debug/InspectorPanelHandler.h"

namespace Tarn::App {

namespace {

bool IsDebugLine(const std::string& m) {
    return m.starts_with("[Console] ") || m.starts_with("Load flow : ") || m.starts_with("[提醒] ") ||
           m.starts_with("Error invoking skip method ") ||
           m.starts_with("Start to reset the game achievements") || m.starts_with("[RuntimeDebugTool] ");
}

}  // namespace

DebugPrinter::DebugPrinter(PrintFn print) : m_print(std::move(print)) {
    static const char kChanged = 0;
    Engine::DebugConsole::OptionChanged().Add(Engine::Callback<const std::string&, const std::string&>::Make(
        this, &kChanged, [this](const std::string& name, const std::string& value) {
            m_print("Console " + name + " = " + value);
        }));
    m_log = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
        if (IsDebugLine(e.message)) m_print(e.message);
    });
}

DebugPrinter::~DebugPrinter() {
    // The listener captures this, so it has to go before the members do; a negative id means none
    // is registered.
    if (m_log >= 0) Engine::Debug::RemoveListener(m_log);
}

// The && leaves m_frames alone while both panels are held, so it counts only the calls with one
// missing. The first such call searches at once, then every 30th after it.
void DebugPrinter::Watch() {
    // The panels come and go with their UI roots; a missing one is looked for now and then.
    if ((!m_panel || !m_handler) && m_frames++ % 30 == 0) {
        if (!m_panel) m_panel = Engine::FindObjectOfType<UI::DebugGameFlowUI>(true);
        if (!m_handler) m_handler = Engine::FindObjectOfType<UI::InspectorPanelHandler>(true);
    }
    WatchFlowPanel();
    WatchInspector();
}

void DebugPrinter::WatchFlowPanel() {
    std::string state = "hidden";
    if (UI::DebugGameFlowUI* panel = m_panel.get())
        if (panel->gameObject()->activeInHierarchy()) {
            Engine::Dropdown* dropdown = panel->m_dropdown.get();
            // Without a dropdown, -1 fails the range check below and the choice reads "none", as
            // does an index past the end of m_datas.
            const int value = dropdown ? dropdown->value() : -1;
            state = Engine::Format("shown: {0} flows, {1} chosen", panel->m_datas.size(),
                                   value >= 0 && value < static_cast<int>(panel->m_datas.size())
                                       ? panel->m_datas[value]
                                       : std::string("none"));
        }
    if (state == m_flowPanel) return;
    m_flowPanel = state;
    m_print("Flow panel " + state);
}

void DebugPrinter::WatchInspector() {
    std::string state = "none";
    UI::InspectorPanelHandler* handler = m_handler.get();
    Engine::RuntimeHierarchy* hierarchy = handler ? handler->hierarchy() : nullptr;
    if (hierarchy) state = hierarchy->gameObject()->activeInHierarchy() ? "shown" : "hidden";
    if (state == m_inspector) return;
    m_inspector = state;
    // The loss is remembered but not printed, so a panel that was shown, vanished and is shown
    // again is announced twice.
    if (state == "none") return;
    if (state == "hidden") {
        m_print("Inspector panels hidden");
        return;
    }
    // The hierarchy view's first level: the scenes and their roots.
    std::string roots;
    std::istringstream lines(hierarchy->Dump());
    for (std::string line; std::getline(lines, line);) {
        // This test has to come before the next one, because deeper lines start with two spaces as
        // well. "Main", "  Camera" and "    Lens" give "Main: Camera".
        if (line.starts_with("    ")) continue;
        if (line.starts_with("  "))
            roots += " " + line.substr(2);
        else
            roots += (roots.empty() ? "" : "; ") + line + ":";
    }
    m_print("Inspector panels shown; hierarchy " + roots);
}

}  // namespace Tarn::App
