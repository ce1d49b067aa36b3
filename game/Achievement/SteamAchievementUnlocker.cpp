/*
 * Forwards achievement calls to the store's service, which it shares with whoever passed it in.
 * Initialized() is asked anew on each call, so a service that comes up after construction is still
 * used. In Set and Reset a std::exception from the service ends as a logged error and false.
 */
#include "game/Achievement/SteamAchievementUnlocker.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"

namespace Mox::Achievement {

SteamAchievementUnlocker::SteamAchievementUnlocker(std::shared_ptr<ISteamAchievement> steamManager)
    : m_steamManager(std::move(steamManager)) {
    if (Initialized()) m_steamManager->RequestCurrentStats();
}

bool SteamAchievementUnlocker::Get(std::string_view key, bool& isTrigger) {
    if (!Initialized()) {
        // Written even on failure, so the caller's flag is defined when the service is null or
        // down.
        isTrigger = false;
        return false;
    }
    return m_steamManager->GetAchievement(key, isTrigger);
}

bool SteamAchievementUnlocker::Set(std::string_view key) {
    if (!Initialized()) return false;
    try {
        return m_steamManager->UnlockAchievement(key);
    } catch (const std::exception&) {
        Engine::Debug::LogError("Can't connect to steam");
        return false;
    }
}

bool SteamAchievementUnlocker::Reset() {
    // Checked before the service, so a reset outside play is refused whatever the service's state.
    if (!Engine::Application::isPlaying()) {
        Engine::Debug::LogError("Steam Manager : Can only reset on Playing");
        return false;
    }
    if (!Initialized()) return false;
    try {
        return m_steamManager->ResetAllStatsAndAchievement();
    } catch (const std::exception&) {
        Engine::Debug::LogError("Can't connect to steam");
        return false;
    }
}

}  // namespace Mox::Achievement
