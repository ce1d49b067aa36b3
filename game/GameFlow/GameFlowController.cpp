#include "game/GameFlow/GameFlowController.h"

#include "engine/core/Debug.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn {

GameFlowController::GameFlowController() : m_flowManager(std::make_unique<GameFlow::GameFlowManager>()) {
    Settings::SettingManager* settings = Settings::SettingManager::I();
    Settings::GameSetting* game = settings->Game();
    Branchs::Branch mode = game && game->Debugger ? game->Debugger->Mode : Branchs::Branch::Production;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    m_flowManager->Add(mode, branch ? branch->GameFlow : nullptr);
    m_gameflow = m_flowManager->Current();
}

void GameFlowController::GameOver() {
    Engine::Debug::Log("[GameFlowController] Game over.");
}

}  // namespace Tarn
