#pragma once
// The in-memory back end used when no store is present: every launch starts with nothing unlocked.
#include <string>
#include <vector>

#include "game/Achievement/IAchievementUnlocker.h"

namespace Mox::Achievement {

class AchievementSetting;

struct DummyRecord {
    bool IsGet = false;
    std::string Key;
};

class DummyAchievementUnlocker : public IAchievementUnlocker {
public:
    // One record per row of the table, in table order, none unlocked.
    explicit DummyAchievementUnlocker(const AchievementSetting* setting);

    bool Set(std::string_view key) override;
    bool Reset() override;
    bool Get(std::string_view key, bool& isTrigger) override;
    bool IsReady() override { return true; }

    const std::vector<DummyRecord>& Records() const { return m_achiementRecords; }

private:
    DummyRecord* Find(std::string_view key);
    std::vector<DummyRecord> m_achiementRecords;
};

}  // namespace Mox::Achievement
