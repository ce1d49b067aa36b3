/*
 * Keeps talk progress in a map sorted by key and looks talk rows up in the current branch's
 * tables.
 */
#include "game/Talk/TalkManager.h"

#include "game/Settings/SettingManager.h"
#include "game/Talk/TalkSetting.h"

namespace Tarn {

// Reading inserts: an unseen key is added, so States() grows with queries too.
TalkState TalkManager::GetState(std::string_view key) {
    auto it = m_states.find(key);
    if (it == m_states.end()) it = m_states.emplace(std::string(key), TalkState::Before).first;
    return it->second;
}

// "First" means lowest in key order, not the talk entered earliest.
std::optional<std::string> TalkManager::GetCurrentKey() const {
    for (const auto& [key, state] : m_states)
        if (state == TalkState::Current) return key;
    return std::nullopt;
}

void TalkManager::Set(std::string_view key, TalkState state) {
    auto it = m_states.find(key);
    if (it == m_states.end())
        m_states.emplace(std::string(key), state);
    else
        it->second = state;
}

const TalkInfo* TalkManager::GetInfo(std::string_view key) const {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    // A branch without tables or without talks reads like an unknown key.
    if (!branch || !branch->Talk) return nullptr;
    return branch->Talk->GetInfo(key);
}

}  // namespace Tarn
