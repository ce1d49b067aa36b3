/*
 * Stands in for the store hooks: start-up always succeeds, and an unlocker can be had whether or
 * not InitSDKs ran.
 */
#include "game/Achievement/ThirdPartyPluginController.h"

#include "engine/core/Debug.h"
#include "game/Achievement/DummyAchievementUnlocker.h"

namespace Tarn {

bool ThirdPartyPluginController::InitSDKs() {
    // The flag limits the log line to the first call.
    if (!m_isInitialised) Engine::Debug::Log("[ThirdPartyPlugin] InitSDKs: no store hooks");
    m_isInitialised = true;
    return true;
}

std::shared_ptr<Mox::Achievement::IAchievementUnlocker> ThirdPartyPluginController::GetAchievementUnlocker(
    const Mox::Achievement::AchievementSetting* setting) {
    return std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting);
}

}  // namespace Tarn
