#include "game/UI/Outgame/OutgameUI.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Debug/DebugGameFlowUI.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/UIManager.h"

namespace Tarn::UI {

Engine::Task<void> OutgameUI::Init(std::shared_ptr<Common::FlowData> record,
                                   std::function<void(Common::Chapter)> fnNewChapter,
                                   std::function<void()> fnRecord) {
    Engine::Debug::Log("[OutgameUI] Init");
    HomeController* home = Home();
    if (!home) {
        Engine::Debug::LogWarning("[OutgameUI] no home screen under the out-game root", this);
        co_return;
    }
    home->Init(std::move(record), std::move(fnNewChapter), std::move(fnRecord));
    if (DebugGameFlowUI* debug = m_debug.get()) {
        Settings::GameSetting* game = Settings::SettingManager::I()->Game();
        Settings::DebuggerSetting* debugger = game ? game->Debugger.get() : nullptr;
        Common::BuildSetting* build = debugger ? debugger->BuildSetting.get() : nullptr;
        debug->Switch(build && build->GetCurrentConfig(Common::EnvironmentActiveType::DebugGameFlowUI));
    }
    Inputs::BackManager::I()->Push(home);
}

HomeController* OutgameUI::Home() const {
    return gameObject()->GetComponentInChildren<HomeController>(true);
}

void OutgameUI::EnterExited() {
    DialogUI* dialog = UIManager::I()->Dialog();
    if (!dialog) {
        Engine::Debug::LogWarning("[OutgameUI] no dialog to ask about leaving", this);
        return;
    }
    dialog->ConfirmAndCancel(
        m_exitMessage,
        [] {
            Engine::Debug::Log("[OutgameUI] the player leaves the game");
            Engine::Application::Quit();
        },
        nullptr);  // the dialog hides itself
}

void OutgameUI::Reflect(Engine::TypeBuilder<OutgameUI>& t) {
    t.Base<UIBase>();
    t.Field("Mask", &OutgameUI::Mask);
    t.Field("m_debug", &OutgameUI::m_debug);
    t.Field("m_exitMessage", &OutgameUI::m_exitMessage);
}

}  // namespace Tarn::UI
