/*
 * Brings the settings up in two stages and reports the result in the log. The game settings come
 * first, since the frame rate is taken from them and the branch is chosen with their help; the
 * branch's tables follow. A failure in either stage is logged as an error and returned as false.
 * Optional parts that are absent, such as the debugger settings or a single table, only change
 * what the log line says.
 */
#include "game/Settings/StartupSettings.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Flags/FlagSetting.h"
#include "game/Items/ItemSetting.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"

namespace Tarn::Settings {

namespace {
// A table the branch does not have counts as 0 rows, so the summary can be logged for a partly
// filled branch.
template <class Table>
size_t RowCount(const std::shared_ptr<Table>& table) {
    return table ? table->Infos().size() : 0;
}
}  // namespace

// Both log lines are written only after their stage has succeeded, so the last one seen shows how
// far start-up came.
bool LoadStartupSettings() {
    SettingManager* settings = SettingManager::I();
    GameSetting* game = settings->Game();
    if (!game) {
        Engine::Debug::LogError(
            Engine::Format("[SettingManager] The game settings could not be loaded from {0}.",
                           SettingManager::SETTING_GAME));
        return false;
    }
    // Null when either the debugger settings or their build part is absent; the log line then
    // prints "unknown" for the environment and an empty version.
    const auto& build = game->Debugger ? game->Debugger->BuildSetting : nullptr;
    Engine::Debug::Log(
        Engine::Format("[SettingManager] Game settings loaded: branch {0}, {1} build {2}, {3} fps.",
                       game->Debugger ? game->Debugger->Mode : Branchs::Branch::Unknown,
                       build ? Engine::Format("{0}", build->Environment) : std::string("unknown"),
                       build ? build->GetVersionText() : std::string(), game->Device.TargetFPS));
    // Applied before the branch is loaded, so it stays in force even when this function goes on to
    // return false.
    Engine::Application::SetTargetFrameRate(game->Device.TargetFPS);
    Branchs::BranchInfo* branch = nullptr;
    // Branch() reports failure in two ways, by throwing and by returning null; both end here as a
    // logged error and false.
    try {
        branch = settings->Branch();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
        return false;
    }
    if (!branch) {
        Engine::Debug::LogError(Engine::Format(
            "[SettingManager] The tables of branch {0} could not be loaded.", settings->Current()));
        return false;
    }
    // Chapter rows are a plain Infos member rather than an Infos() call, so RowCount does not fit
    // them.
    size_t chapters = branch->Chapter ? branch->Chapter->Infos.size() : 0;
    Engine::Debug::Log(Engine::Format(
        "[SettingManager] Branch {0} loaded: {1} chapters, {2} flow nodes, {3} talks, {4} transfers, {5} "
        "NPCs, "
        "{6} NPOs, {7} puzzles, {8} items, {9} panoramas, {10} flags.",
        settings->Current(), chapters, settings->GetFlowKeys().size(), RowCount(branch->Talk),
        RowCount(branch->Transfer), RowCount(branch->NPC), RowCount(branch->NPO), RowCount(branch->Puzzle),
        RowCount(branch->Item), RowCount(branch->Panorama), RowCount(branch->Flag)));
    return true;
}

}  // namespace Tarn::Settings
