#pragma once
// A store platform's SDK hook: it initialises its SDK and may offer an achievement back end.
#include <memory>

namespace Mox::Achievement {
class AchievementSetting;
class IAchievementUnlocker;
}  // namespace Mox::Achievement

namespace Tarn::Common::SDK {

class IThirdPaty {
public:
    virtual ~IThirdPaty() = default;
    // Null when this platform keeps no achievements.
    virtual std::shared_ptr<Mox::Achievement::IAchievementUnlocker> GetAchievementUnlocker(
        const Mox::Achievement::AchievementSetting* setting) = 0;
    virtual bool Init() = 0;
};

}  // namespace Tarn::Common::SDK
