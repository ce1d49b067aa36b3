#include "game/Settings/SettingManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Utilities/AssetAddressExtension.h"

namespace Tarn::Settings {

using Branchs::BranchInfo;
using Branchs::BranchSetting;

namespace {
// The editor path is where the authoring project keeps the asset; the game loads by address.
template <class T>
std::shared_ptr<T> LoadSetting(std::string_view address) {
    std::string key(address);
    return AssetAddressExtension::LoadAssetX<T>(key, std::string(SettingManager::ASSET_DIRECTORY) + key);
}
}  // namespace

GameSetting* SettingManager::Game() {
    if (!m_gameSetting) m_gameSetting = LoadSetting<GameSetting>(SETTING_GAME);
    return m_gameSetting.get();
}

BranchInfo* SettingManager::Branch() {
    Load();
    return m_branchInfos.get();
}

void SettingManager::Load() {
    if (m_branchInfos && m_isLoaded) return;
    Branchs::Branch branch = m_current;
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
    m_isLoaded = true;
}

void SettingManager::Reload() {
    LoadBranchInfo(m_current, true);
}

void SettingManager::LoadBranchInfo(Branchs::Branch branch, bool isForceReload) {
    if (isForceReload) {
        Engine::Debug::Log("Force reload setting.");
        if (m_branchSetting) AssetAddressExtension::Release(m_branchSetting.get());
        if (m_branchInfos) AssetAddressExtension::Release(m_branchInfos.get());
        m_branchSetting.reset();
        m_branchInfos.reset();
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
            if (!m_branchPaths->emplace(row.Branch, row.Path).second)
                Engine::Debug::LogError(Engine::Format(
                    "[SettingManager] Branch {0} is listed more than once in {1}; the first row is used.",
                    row.Branch, SETTING_BRANCH));
        }
        if (m_reloadLanguage) m_reloadLanguage();
    }
    auto it = m_branchPaths->find(branch);
    if (it == m_branchPaths->end()) {
        Engine::Debug::LogError(
            Engine::Format("[SettingManager] Branch {0} has no row in {1}.", branch, SETTING_BRANCH));
        return;
    }
    m_branchInfos.reset();
    m_branchInfos = LoadSetting<BranchInfo>(it->second);
}

const Common::ChapterInfo* SettingManager::GetChapterInfo(Common::Chapter chapter) {
    Load();
    if (!m_branchInfos || !m_branchInfos->Chapter) return nullptr;
    for (const auto& info : m_branchInfos->Chapter->Infos)
        if (info.Chapter == chapter) return &info;
    return nullptr;
}

std::vector<std::string> SettingManager::GetFlowKeys() {
    Load();
    std::vector<std::string> keys;
    if (!m_branchInfos || !m_branchInfos->GameFlow) return keys;
    for (const auto& info : m_branchInfos->GameFlow->Infos)
        if (info && info->GameFlowId) keys.push_back(std::to_string(info->GameFlowId->Id));
    return keys;
}

Branchs::BranchInfo* SettingManager::TryBranch() {
    try {
        return I()->Branch();
    } catch (const SettingNotFoundException& e) {
        Engine::Debug::LogError(e.what());
        return nullptr;
    }
}

}  // namespace Tarn::Settings
