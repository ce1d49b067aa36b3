/*
 * Indexes the branch's photo table so that both lookups are map searches instead of walks over the
 * groups. Before Init, or without a table, they answer with an empty string.
 */
#include "game/Photo/PhotoManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn {

void PhotoManager::Init() {
    m_photoKeys.clear();
    m_groups.clear();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    PhotoSetting* setting = branch ? branch->Photo.get() : nullptr;
    if (setting) {
        for (const auto& group : setting->Groups)
            for (const auto& info : group.Infos) {
                const std::string key = info.Key();
                // emplace keeps an existing entry, so the earlier of two rows sharing a point
                // wins. A row without a point still enters m_groups below.
                if (!info.NP.empty()) m_photoKeys.emplace(info.NP, key);
                m_groups.emplace(key, group.Group);
            }
    }
    Engine::Debug::Log(Engine::Format("[PhotoManager] Init: {0} photos", m_groups.size()));
}

std::string PhotoManager::GetPhotoKey(std::string_view npKey) const {
    auto it = m_photoKeys.find(npKey);
    return it == m_photoKeys.end() ? std::string() : it->second;
}

std::string PhotoManager::GetGroup(std::string_view photoKey) const {
    auto it = m_groups.find(photoKey);
    return it == m_groups.end() ? std::string() : it->second;
}

}  // namespace Tarn
