/*
 * Keeps one flag per achievement in memory and answers the manager from those flags. The
 * constructor fixes the list of records; after that Set, Reset and Get change or read only the
 * flags, so nothing outlives the object.
 */
#include "game/Achievement/DummyAchievementUnlocker.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Achievement/AchievementSetting.h"

namespace Mox::Achievement {

DummyAchievementUnlocker::DummyAchievementUnlocker(const AchievementSetting* setting) {
    // With no table there are no records, so Set and Get return false for every key.
    if (!setting) return;
    for (const AchievementInfo& info : setting->Infos)
        m_achiementRecords.push_back(DummyRecord{false, info.Key});
}

DummyRecord* DummyAchievementUnlocker::Find(std::string_view key) {
    for (DummyRecord& r : m_achiementRecords)
        if (r.Key == key) return &r;
    return nullptr;
}

bool DummyAchievementUnlocker::Set(std::string_view key) {
    Engine::Debug::Log("Set achievement : " + std::string(key));
    DummyRecord* record = Find(key);
    if (record) record->IsGet = true;
    // The whole list is logged after each Set, even when the key matched no record.
    std::string listing = "Current Achievements : ";
    for (const DummyRecord& r : m_achiementRecords)
        listing += Engine::Format("{0} : {1}\n", r.Key, r.IsGet ? "True" : "False");
    Engine::Debug::Log(listing);
    return record != nullptr;
}

bool DummyAchievementUnlocker::Reset() {
    for (DummyRecord& r : m_achiementRecords) r.IsGet = false;
    return true;
}

bool DummyAchievementUnlocker::Get(std::string_view key, bool& isTrigger) {
    DummyRecord* record = Find(key);
    // Written in both cases, so an unknown key also clears whatever the caller had in isTrigger.
    isTrigger = record && record->IsGet;
    return record != nullptr;
}

}  // namespace Mox::Achievement
