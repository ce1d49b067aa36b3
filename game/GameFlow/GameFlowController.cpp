/*
 * Builds the controller around one flow branch chosen from the settings and takes it down again,
 * ending the running chapter before the start-up routines are cancelled.
 */
#include "game/GameFlow/GameFlowController.h"

#include "engine/core/Debug.h"
#include "game/Common/SDK/ThirdPartyPluginController.h"
#include "game/Analytics/Demo/TarnDemoAnalytics.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Photography/PhotoSnapQuestController.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

GameFlowController::GameFlowController() : m_flowManager(std::make_unique<GameFlow::GameFlowManager>()) {
    m_thirdPartyPluginController = std::make_unique<Common::SDK::ThirdPartyPluginController>();
    Settings::SettingManager* settings = Settings::SettingManager::I();
    Settings::GameSetting* game = settings->Game();
    // Falls back to Production when the game settings or their debugger part are null; the same
    // value is then both added to the manager and selected as its mode.
    Branchs::Branch mode = game && game->Debugger ? game->Debugger->Mode : Branchs::Branch::Production;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    m_flowManager->Add(mode, branch ? branch->GameFlow : nullptr);
    m_flowManager->Mode = mode;
    m_photoQuestController = std::make_unique<Puzzles::Photo::PhotoSnapQuestController>();
    m_talk = std::make_unique<TalkController>();
}

GameFlowController::~GameFlowController() {
    if (m_session) m_session->Abandon();
    m_startupCts.Cancel();
    // The bus takes handlers by object address, so this one must not outlive the controller.
    Utilities::DomainEvents::Unregister<&GameFlowController::ReloadVoiceAssets>(this);
}

}  // namespace Tarn
