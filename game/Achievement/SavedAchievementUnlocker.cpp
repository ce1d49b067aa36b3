/*
 * Keeps unlocked achievement keys in a JSON file, so they last between launches. The constructor
 * reads the table's keys and then the stored ones; Set and Reset change the list in memory and
 * rewrite the whole file, while Get answers from memory.
 */
#include "game/Achievement/SavedAchievementUnlocker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Achievement/AchievementSetting.h"

namespace Mox::Achievement {

SavedAchievementUnlocker::SavedAchievementUnlocker(const AchievementSetting* setting) {
    if (setting)
        for (const AchievementInfo& info : setting->Infos) m_table.push_back(info.Key);
    const std::optional<std::string> text = Engine::FileSystem::ReadText(kFile);
    if (!text) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so it takes the same path as JSON of the wrong shape.
    const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
    bool ok = stored.is_array();
    // A single element that is not text rejects the whole file.
    if (ok)
        for (const auto& key : stored) ok = ok && key.is_string();
    if (!ok) {
        Engine::Debug::LogError(
            "[Achievement] the stored achievements are unreadable: kept aside, none unlocked");
        const std::string aside = std::string(kFile) + ".damaged";
        // An earlier damaged copy is removed first to clear the name for the move.
        Engine::FileSystem::Delete(aside);
        Engine::FileSystem::Move(kFile, aside);
        return;
    }
    for (const auto& key : stored) {
        std::string k = key.get<std::string>();
        // Repeated keys collapse to their first place: a, b, a is kept as a, b. Keys outside the
        // table are kept as well.
        if (std::find(m_unlocked.begin(), m_unlocked.end(), k) == m_unlocked.end())
            m_unlocked.push_back(std::move(k));
    }
}

bool SavedAchievementUnlocker::InTable(std::string_view key) const {
    return std::find(m_table.begin(), m_table.end(), key) != m_table.end();
}

bool SavedAchievementUnlocker::Write() const {
    return Engine::FileSystem::WriteText(kFile, nlohmann::json(m_unlocked).dump());
}

bool SavedAchievementUnlocker::Set(std::string_view key) {
    if (!InTable(key)) return false;
    // A key already held counts as success and costs no write.
    if (std::find(m_unlocked.begin(), m_unlocked.end(), key) != m_unlocked.end()) return true;
    m_unlocked.emplace_back(key);
    Engine::Debug::Log("[Achievement] stored " + std::string(key));
    return Write();
}

bool SavedAchievementUnlocker::Reset() {
    m_unlocked.clear();
    return Write();
}

bool SavedAchievementUnlocker::Get(std::string_view key, bool& isTrigger) {
    isTrigger = std::find(m_unlocked.begin(), m_unlocked.end(), key) != m_unlocked.end();
    // The answer depends on the table alone, so a stored key that has left the table gives false
    // although isTrigger is true.
    return InTable(key);
}

}  // namespace Mox::Achievement
