#pragma once
// The achievement back end over a desktop store's achievement service.
#include <memory>

#include "game/Achievement/IAchievementUnlocker.h"
#include "game/Achievement/StoreAchievements.h"

namespace Mox::Achievement {

class SteamAchievementUnlocker : public IAchievementUnlocker {
public:
    // Asks the service for the current stats when it is up.
    explicit SteamAchievementUnlocker(std::shared_ptr<ISteamAchievement> steamManager);

    bool Set(std::string_view key) override;
    bool Reset() override;
    bool Get(std::string_view key, bool& isTrigger) override;
    bool IsReady() override { return true; }

private:
    bool Initialized() const { return m_steamManager && m_steamManager->IsInitialized(); }
    std::shared_ptr<ISteamAchievement> m_steamManager;
};

}  // namespace Mox::Achievement
