#include "game/Analytics/Demo/TarnDemoAnalytics.h"

#include "engine/core/Object.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Branchs/BranchInfo.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Analytics::Demo {

namespace {
std::shared_ptr<TarnDemoAnalyticsSetting> BranchSetting() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Analytic : nullptr;
}

// The quit notification lives on Main, so the exit tracker's subscription ends with it. Found,
// never created: making a Main would start a game.
Engine::ListenerList<>* MainQuit() {
    Main* main = Engine::FindObjectOfType<Main>();
    return main ? &main->ApplicationQuitting : nullptr;
}
}  // namespace

TarnDemoAnalytics::TarnDemoAnalytics() : TarnDemoAnalytics(BranchSetting(), MainQuit()) {}

TarnDemoAnalytics::TarnDemoAnalytics(std::shared_ptr<TarnDemoAnalyticsSetting> setting,
                                     Engine::ListenerList<>* quit)
    : m_flowEvents(std::make_unique<TarnDemoFlowEvents>(setting)),
      m_puzzleEvents(std::make_unique<TarnDemoPuzzleEvents>(setting)),
      m_exitEvents(std::make_unique<TarnDemoExitEvents>(quit)) {}

void TarnDemoAnalytics::Reset() {
    m_flowEvents->Reset();
    m_puzzleEvents->Reset();
}

}  // namespace Tarn::Analytics::Demo
