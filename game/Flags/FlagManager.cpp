/*
 * Fills the flag values from the branch's flag table and answers reads by key; without Init a key
 * is unknown until SetState adds it.
 */
#include "game/Flags/FlagManager.h"

#include "engine/core/Debug.h"
#include "game/Flags/FlagInfo.h"
#include "game/Flags/FlagSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Flag {

void FlagManager::Init() {
    States.clear();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    // Without a branch or a flag table States stays empty, so no values of an earlier playthrough
    // survive.
    if (!branch || !branch->Flag) return;
    for (const FlagInfo* row : branch->Flag->Infos()) SetState(row->Key(), false);
}

void FlagManager::SetState(const std::string& key, bool state) {
    States[key] = state;
}

bool FlagManager::IsTrue(std::string_view key) const {
    auto it = States.find(key);
    if (it != States.end()) return it->second;
    Engine::Debug::LogWarning("[FlagManager] Flag '" + std::string(key) +
                              "' is not in the flag table; read as false.");
    return false;
}

}  // namespace Tarn::Flag
