/*
 * Fills a drop-down with the flow keys from the settings manager and turns a choice into a restart
 * at that flow. The link between the two halves is m_datas: the drop-down's index is used as an
 * index into it, so ResetDatas must fill both from the same list in the same order.
 */
#include "game/UI/Debug/DebugGameFlowUI.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Dropdown.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::UI {

void DebugGameFlowUI::Switch(bool on) {
    if (on) ResetDatas();
    gameObject()->SetActive(on);
}

void DebugGameFlowUI::ResetDatas() {
    m_datas = Settings::SettingManager::I()->GetFlowKeys();
    if (Engine::Dropdown* dropdown = m_dropdown.get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(m_datas);
    }
}

void DebugGameFlowUI::OnChangeValue() {
    Engine::Dropdown* dropdown = m_dropdown.get();
    const int index = dropdown ? dropdown->value() : -1;
    // The -1 stands for a missing drop-down. With three keys, 0 to 2 pass and 3 is dropped.
    if (index < 0 || index >= static_cast<int>(m_datas.size())) return;
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
    if (!debugger) {
        Engine::Debug::LogWarning("[DebugGameFlowUI] no debugger setting to load the flow with", this);
        return;
    }
    // The id is stored before LoadAgain, which is handed this same setting.
    debugger->DebugGameFlowId = std::make_shared<GameFlow::GameFlowId>(std::string_view(m_datas[index]));
    // Without a live Main the choice is only stored, though the line below is still logged.
    if (Main::IsAwakened() && !Main::IsDestroyed()) Main::I()->LoadAgain(*debugger);
    Engine::Debug::Log(Engine::Format("Load flow : {0}", debugger->DebugGameFlowId->Id));
}

void DebugGameFlowUI::Reflect(Engine::TypeBuilder<DebugGameFlowUI>& t) {
    t.Field("m_dropdown", &DebugGameFlowUI::m_dropdown);
    t.Field("m_datas", &DebugGameFlowUI::m_datas);
    t.Method("TriggerResetDatas", &DebugGameFlowUI::TriggerResetDatas);
    t.Method("OnChangeValue", &DebugGameFlowUI::OnChangeValue);
}

namespace {
const Engine::RegisterComponent<DebugGameFlowUI> kDebugGameFlowUIComponent;
}  // namespace

}  // namespace Tarn::UI
