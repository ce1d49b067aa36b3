/*
 * Names the data members of the achievement table and its rows for the reflection system, which
 * the table's asset is read through.
 */
#include "game/Achievement/AchievementSetting.h"

namespace Mox::Achievement {

void AchievementSetting::Reflect(Engine::TypeBuilder<AchievementSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &AchievementSetting::Infos);
}

// IsCompleted is left out on purpose of loading: it is not a field a table can set.
void AchievementInfo::Reflect(Engine::TypeBuilder<AchievementInfo>& t) {
    t.Field("Key", &AchievementInfo::Key);
    t.Field("AutoUnlock", &AchievementInfo::AutoUnlock);
    t.Field("Dependencies", &AchievementInfo::Dependencies);
}

}  // namespace Mox::Achievement
