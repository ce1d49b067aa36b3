#include "game/Achievement/AchievementSetting.h"

namespace Mox::Achievement {

void AchievementSetting::Reflect(Engine::TypeBuilder<AchievementSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Mox::Achievement
