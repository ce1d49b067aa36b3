#pragma once
// The store platforms' SDK hooks. The game registers none itself: without the platform's hooks
// (SetPlatformSDKs, from the executable) the SDKs initialise to nothing and achievements go to the
// in-memory back end.
#include <memory>
#include <vector>

#include "game/Common/SDK/IThirdPaty.h"

namespace Tarn::Common::SDK {

class ThirdPartyPluginController {
public:
    // With the platform's hooks.
    ThirdPartyPluginController() : m_SDKs(PlatformSDKs()) {}
    explicit ThirdPartyPluginController(std::vector<std::shared_ptr<IThirdPaty>> sdks)
        : m_SDKs(std::move(sdks)) {}

    // Once: calls Init on every hook in order (all of them, also after one failed) and answers
    // whether all came up; true at once on a later call.
    bool InitSDKs();
    // The first unlocker a hook offers, else one in memory over the setting's achievements.
    std::shared_ptr<Mox::Achievement::IAchievementUnlocker> GetAchievementUnlocker(
        const Mox::Achievement::AchievementSetting* setting);

    // The hooks every controller made from now on starts with (until the world is reset).
    static void SetPlatformSDKs(std::vector<std::shared_ptr<IThirdPaty>> sdks);
    static const std::vector<std::shared_ptr<IThirdPaty>>& PlatformSDKs();

private:
    std::vector<std::shared_ptr<IThirdPaty>> m_SDKs;
    bool m_Initialized = false;
};

}  // namespace Tarn::Common::SDK
