#pragma once
// The achievement services of the desktop stores. None is implemented in this build; a port that
// has one registers it through the SDK hook controller.
#include <string_view>

namespace Mox::Achievement {

class ISteamAchievement {
public:
    virtual ~ISteamAchievement() = default;
    virtual bool IsInitialized() = 0;
    virtual void RequestCurrentStats() = 0;
    virtual bool GetAchievement(std::string_view key, bool& isUnlocked) = 0;
    virtual bool ResetAllStatsAndAchievement() = 0;
    virtual bool UnlockAchievement(std::string_view key) = 0;
};

class IEpicAchievement {
public:
    virtual ~IEpicAchievement() = default;
    virtual bool IsAchievementReady() = 0;
    virtual bool GetAchievement(std::string_view key, bool& isUnlocked) = 0;
    virtual bool UnlockAchievement(std::string_view key) = 0;
};

class IGogAchievement {
public:
    virtual ~IGogAchievement() = default;
    virtual bool IsInitialized() = 0;
    virtual bool IsRetrived() = 0;
    virtual bool GetAchievement(std::string_view key, bool& isUnlocked) = 0;
    virtual bool ResetAllStatsAndAchievement() = 0;
    virtual bool UnlockAchievement(std::string_view key) = 0;
};

}  // namespace Mox::Achievement
