// Main's flow debug overlay and debug reloads.
#include "game/GameFlow/Main.h"

namespace Tarn {

void Main::OnEnable() {}
void Main::OnDisable() {}
void Main::OnGUI() {
    pointer = 0;
}
void Main::DrawGameFlowDebug() {}
void Main::DrawRaycastTarget() {}
void Main::DrawBackTarget() {}
void Main::DrawGamepadDebug() {}

std::string Main::FormatMessage(GameFlow::GameFlowBase&, const GameFlow::GameFlowBase::IdPtr&) {
    return {};
}
std::string Main::FormatMessage(const GameFlow::GameFlowBase::ActionPtr&) {
    return {};
}
std::vector<std::string> Main::GetDebugMsg_Flow(GameFlow::GameFlowBase&) {
    return {};
}
std::vector<std::string> Main::GetDebugMsg_Step(GameFlow::GameFlowBase&) {
    return {};
}
std::string Main::GetFlowMsgString() const {
    return {};
}
std::vector<std::string> Main::GetBackStacks() {
    return {};
}
std::string Main::GetGamepadDebugStr() {
    return {};
}

Engine::GUIStyle Main::GetGUIStyle(int fontSize, Engine::Color color) {
    return {fontSize, color};
}
void Main::AddDebugMsg(const std::vector<std::string>& _lines, int32_t& _pointer, const Engine::GUIStyle&) {
    _pointer += static_cast<int32_t>(_lines.size());
}

void Main::LoadAgain(Settings::DebuggerSetting&) {}
void Main::TriggerDebugGameStart(Settings::DebuggerSetting&) {}

}  // namespace Tarn
