#pragma once
// The store platforms' hooks (achievements, sign-in). None are present in this build: the SDKs
// initialise to nothing and achievements go to the in-memory unlocker.
#include <memory>

namespace Mox::Achievement {
class AchievementSetting;
class IAchievementUnlocker;
}  // namespace Mox::Achievement

namespace Tarn {

class ThirdPartyPluginController {
public:
    // Initialises every hook once; true when all of them (none here) came up.
    bool InitSDKs();
    // The first unlocker a hook offers, else one in memory over the setting's achievements.
    std::shared_ptr<Mox::Achievement::IAchievementUnlocker> GetAchievementUnlocker(
        const Mox::Achievement::AchievementSetting* setting);

private:
    bool m_isInitialised = false;
};

}  // namespace Tarn
