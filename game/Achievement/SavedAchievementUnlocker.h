#pragma once
// The desktop build's own achievement store: the unlocked keys kept in a small file of the
// persistent data folder, so they survive the process as a store platform's would. One record per
// row of the table, in table order; keys in the file that the table lacks are kept as they are.
#include <string>
#include <string_view>
#include <vector>

#include "game/Achievement/IAchievementUnlocker.h"

namespace Mox::Achievement {

class AchievementSetting;

class SavedAchievementUnlocker : public IAchievementUnlocker {
public:
    // The file, relative to the persistent data folder: a JSON array of the unlocked keys.
    static constexpr std::string_view kFile = "Achievements.json";

    // Reads the file once. A file that is not an array of strings is logged, kept aside as
    // "Achievements.json.damaged" and read as nothing unlocked.
    explicit SavedAchievementUnlocker(const AchievementSetting* setting);

    // Marks the key and writes the file (atomically); false for a key outside the table.
    bool Set(std::string_view key) override;
    bool Reset() override;
    bool Get(std::string_view key, bool& isTrigger) override;
    bool IsReady() override { return true; }

    // The unlocked keys as the file holds them.
    const std::vector<std::string>& Unlocked() const { return m_unlocked; }

private:
    bool InTable(std::string_view key) const;
    bool Write() const;

    std::vector<std::string> m_table;
    std::vector<std::string> m_unlocked;
};

}  // namespace Mox::Achievement
