#pragma once
// The desktop build's own store platform: no SDK to start, and the achievements kept in the
// persistent data folder (SavedAchievementUnlocker), so a second launch sees what the first
// unlocked.
#include "game/Common/SDK/IThirdPaty.h"

namespace Tarn::Common::SDK {

class LocalStoreSdk : public IThirdPaty {
public:
    std::shared_ptr<Mox::Achievement::IAchievementUnlocker> GetAchievementUnlocker(
        const Mox::Achievement::AchievementSetting* setting) override;
    bool Init() override { return true; }
};

}  // namespace Tarn::Common::SDK
