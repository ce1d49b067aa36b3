/*
 * Loads the root settings and the content bundle of one branch on demand, and answers lookups from
 * that bundle. The getters go through Load, which takes the branch from the debugger settings when
 * none is set and passes it to LoadBranchInfo. That step reads the branch table, maps each branch
 * to a path and loads the bundle behind it. Reload discards the table, the map and the bundle but
 * leaves the root settings cached. The explicit instantiations at the end cover the registrations
 * of the settings types.
 */
#include "game/Settings/SettingManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Branchs/BranchContentCheck.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Branchs/BranchSetting.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Common/Configs/BuildEnvironmentConfig.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Flags/FlagSetting.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"
#include "game/Items/ItemSetting.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Layout/LayoutSetting.h"
#include "game/Masterdata/Runtime/CloseupRelationsContainer.h"
#include "game/Masterdata/Runtime/Cursor_NPCContainer.h"
#include "game/Masterdata/Runtime/Cursor_NPOContainer.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/DeviceDependentSettings.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/PhotographySetting.h"
#include "game/Settings/TempleteSetting.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"
#include "game/Transitions/TransitionSetting.h"
#include "game/UI/Credit/CreditSetting.h"
#include "game/UI/Cursor/CursorSetting.h"
#include "game/Utilities/AssetAddressExtension.h"

namespace Tarn::Settings {

using Branchs::BranchInfo;
using Branchs::BranchSetting;

namespace {
// The editor path is where the authoring project keeps the asset; the game loads by address.
template <class T>
std::shared_ptr<T> LoadSetting(std::string_view address) {
    // The view is copied once because the same text serves as the address and, behind
    // ASSET_DIRECTORY, as the tail of the editor path.
    std::string key(address);
    return AssetAddressExtension::LoadAssetX<T>(key, std::string(SettingManager::ASSET_DIRECTORY) + key);
}
}  // namespace

// Returns null when the asset does not load; since only a non-null result is kept, the next call
// tries again.
GameSetting* SettingManager::Game() {
    if (!m_gameSetting) m_gameSetting = LoadSetting<GameSetting>(SETTING_GAME);
    return m_gameSetting.get();
}

// Can return null: a branch without a row or a bundle that does not load is no exception, while a
// missing root or branch table throws SettingNotFoundException.
BranchInfo* SettingManager::Branch() {
    Load();
    return m_branchInfos.get();
}

void SettingManager::Load() {
    // Both tests are needed: m_isLoaded is set even when no bundle was obtained, so a null bundle
    // makes each later call try again.
    if (m_branchInfos && m_isLoaded) return;
    Branchs::Branch branch = m_current;
    // A branch already in m_current wins over the debugger's Mode. Once Mode has been copied
    // there, later changes to it do not switch the branch.
    if (branch == Branchs::Branch::Unknown) {
        GameSetting* game = Game();
        if (!game || !game->Debugger)
            throw SettingNotFoundException(
                Engine::Format("[SettingManager] {0} {1}: the branch to play cannot be chosen.", SETTING_GAME,
                               game ? "has no Debugger settings" : "could not be loaded"));
        branch = game->Debugger->Mode;
        m_current = branch;
    }
    LoadBranchInfo(branch, false);
    // Not reached when LoadBranchInfo throws, so the next Load starts over.
    m_isLoaded = true;
}

// Works on m_current as it stands and does not consult the debugger's Mode.
void SettingManager::Reload() {
    LoadBranchInfo(m_current, true);
}

// Works in three stages, table, path map and bundle. The first two are reused when present unless
// the reload is forced; the bundle is requested on every call that finds a row.
void SettingManager::LoadBranchInfo(Branchs::Branch branch, bool isForceReload) {
    if (isForceReload) {
        Engine::Debug::Log("Force reload setting.");
        // Release takes the raw pointer, so it has to run before the resets below, which may
        // destroy the objects.
        if (m_branchSetting) AssetAddressExtension::Release(m_branchSetting.get());
        if (m_branchInfos) AssetAddressExtension::Release(m_branchInfos.get());
        m_branchSetting.reset();
        m_branchInfos.reset();
        // The map is derived from the table and is only built when absent; if it were kept, the
        // rows of the newly read table would be ignored.
        m_branchPaths.reset();
    }
    if (!m_branchSetting) {
        m_branchSetting = LoadSetting<BranchSetting>(SETTING_BRANCH);
        if (!m_branchSetting)
            throw SettingNotFoundException(Engine::Format(
                "[SettingManager] {0} could not be loaded: no branch can be played.", SETTING_BRANCH));
    }
    if (!m_branchPaths) {
        m_branchPaths.emplace();
        for (const auto& row : m_branchSetting->Infos) {
            // emplace leaves an existing entry alone: rows A -> "x" and A -> "y" keep "x" and log
            // one error.
            if (!m_branchPaths->emplace(row.Branch, row.Path).second)
                Engine::Debug::LogError(Engine::Format(
                    "[SettingManager] Branch {0} is listed more than once in {1}; the first row is used.",
                    row.Branch, SETTING_BRANCH));
        }
        // Runs only when the path map has just been built, so on the first load and after a forced
        // reload, and before the bundle is requested. The callback is optional.
        if (m_reloadLanguage) m_reloadLanguage();
    }
    auto it = m_branchPaths->find(branch);
    if (it == m_branchPaths->end()) {
        // An unlisted branch is logged rather than thrown, and the return comes before
        // m_branchInfos is touched.
        Engine::Debug::LogError(
            Engine::Format("[SettingManager] Branch {0} has no row in {1}.", branch, SETTING_BRANCH));
        return;
    }
    // Drops this manager's hold on the previous bundle first, so it does not own two bundles
    // during the load.
    m_branchInfos.reset();
    m_branchInfos = LoadSetting<BranchInfo>(it->second);
    // Keys the tables name but no table defines are reported now, before anything is played.
    // A bundle read again from the asset cache was checked when it was read.
    if (m_branchInfos && m_checkedBranch.lock() != m_branchInfos) {
        // The marker is weak and does not keep a bundle alive. Once the checked bundle is gone,
        // lock() yields null and the next one is checked.
        m_checkedBranch = m_branchInfos;
        Branchs::ReportBranchContent(*m_branchInfos);
    }
}

// Returns the first row of the chapter, or null when the bundle, its chapter table or the row is
// absent. The pointer refers into the loaded bundle, so it must not be kept across a Reload.
const Common::ChapterInfo* SettingManager::GetChapterInfo(Common::Chapter chapter) {
    Load();
    if (!m_branchInfos || !m_branchInfos->Chapter) return nullptr;
    for (const auto& info : m_branchInfos->Chapter->Infos)
        if (info.Chapter == chapter) return &info;
    return nullptr;
}

// Gives the flow ids as decimal text in table order, so an Id of 12 becomes "12". Null rows and
// rows without an id are skipped, and repeated ids stay in the list.
std::vector<std::string> SettingManager::GetFlowKeys() {
    Load();
    std::vector<std::string> keys;
    if (!m_branchInfos || !m_branchInfos->GameFlow) return keys;
    for (const auto& info : m_branchInfos->GameFlow->Infos)
        if (info && info->GameFlowId) keys.push_back(std::to_string(info->GameFlowId->Id));
    return keys;
}

// Turns SettingNotFoundException into a logged error and null, for callers that cannot handle the
// throw; other exceptions still pass through. Null can also come straight from Branch.
Branchs::BranchInfo* SettingManager::TryBranch() {
    try {
        return I()->Branch();
    } catch (const SettingNotFoundException& e) {
        Engine::Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace Tarn::Settings

// The settings types are loaded by type name from the content pack; their registrations,
// declared beside each type, are compiled here once.
template struct Engine::AutoRegister<Tarn::TalkSetting>;
// Instantiating these needs each type's full definition, which is why the headers above are
// included. C++ allows one such definition per type in the whole program, so a type listed here
// must not be repeated in another source.
template struct Engine::AutoRegister<Tarn::Languages::LanguageSetting>;
template struct Engine::AutoRegister<Tarn::Puzzles::PuzzleSetting>;
template struct Engine::AutoRegister<Tarn::Puzzles::Photo::PhotoQuestSetting>;
template struct Engine::AutoRegister<Tarn::Controllers::ControllerSetting>;
template struct Engine::AutoRegister<Tarn::PhotoSetting>;
template struct Engine::AutoRegister<Tarn::UI::CursorSetting>;
template struct Engine::AutoRegister<Tarn::UI::CreditSetting>;
template struct Engine::AutoRegister<Tarn::Settings::PhotographySetting>;
template struct Engine::AutoRegister<Tarn::Settings::DeviceDependentSettings>;
template struct Engine::AutoRegister<Tarn::Settings::TempleteSetting>;
template struct Engine::AutoRegister<Tarn::Settings::DebuggerSetting>;
template struct Engine::AutoRegister<Tarn::Settings::GameSetting>;
template struct Engine::AutoRegister<Tarn::Analytics::Demo::TarnDemoAnalyticsSetting>;
template struct Engine::AutoRegister<Tarn::Branchs::BranchSetting>;
template struct Engine::AutoRegister<Tarn::Branchs::BranchInfo>;
template struct Engine::AutoRegister<Tarn::Masterdata::Cursor_NPOContainer>;
template struct Engine::AutoRegister<Tarn::Masterdata::Cursor_NPCContainer>;
template struct Engine::AutoRegister<Tarn::Masterdata::CloseupRelationsContainer>;
template struct Engine::AutoRegister<Tarn::TransitionSetting>;
template struct Engine::AutoRegister<Tarn::Flag::FlagSetting>;
// The one entry whose type lives outside the Tarn namespace.
template struct Engine::AutoRegister<Mox::Achievement::AchievementSetting>;
template struct Engine::AutoRegister<Tarn::TransferSetting>;
template struct Engine::AutoRegister<Tarn::Items::ItemSetting>;
template struct Engine::AutoRegister<Tarn::PanoramaSetting>;
template struct Engine::AutoRegister<Tarn::Common::ChapterSetting>;
template struct Engine::AutoRegister<Tarn::Common::BuildEnvironmentConfig>;
template struct Engine::AutoRegister<Tarn::CloseUpSetting>;
template struct Engine::AutoRegister<Tarn::Inputs::GamepadSetting>;
template struct Engine::AutoRegister<Tarn::Layout::LayoutSetting>;
template struct Engine::AutoRegister<Tarn::Cinemas::CinemaSetting>;
template struct Engine::AutoRegister<Tarn::NPOSetting>;
template struct Engine::AutoRegister<Tarn::NPCSetting>;
