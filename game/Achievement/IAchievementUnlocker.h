#pragma once
// A store back end for achievements.
#include <string_view>

namespace Mox::Achievement {

class IAchievementUnlocker {
public:
    virtual ~IAchievementUnlocker() = default;
    // Reports the achievement as unlocked.
    virtual bool Set(std::string_view key) = 0;
    // Forgets every unlocked achievement.
    virtual bool Reset() = 0;
    // Whether the key is known; isTrigger says whether it is unlocked.
    virtual bool Get(std::string_view key, bool& isTrigger) = 0;
    // Whether Get may be asked yet.
    virtual bool IsReady() = 0;
};

}  // namespace Mox::Achievement
