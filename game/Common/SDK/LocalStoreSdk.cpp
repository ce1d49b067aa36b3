/*
 * Makes a new unlocker over the given setting at each call, so two calls give two separate
 * objects.
 */
#include "game/Common/SDK/LocalStoreSdk.h"

#include "game/Achievement/SavedAchievementUnlocker.h"

namespace Tarn::Common::SDK {

std::shared_ptr<Mox::Achievement::IAchievementUnlocker> LocalStoreSdk::GetAchievementUnlocker(
    const Mox::Achievement::AchievementSetting* setting) {
    return std::make_shared<Mox::Achievement::SavedAchievementUnlocker>(setting);
}

}  // namespace Tarn::Common::SDK
