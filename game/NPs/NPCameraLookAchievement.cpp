/*
 * Unlocks the configured achievement when the base class reports a completed look; progress and
 * timing stay entirely in the base, and no animation, sound or flag is involved.
 */
#include "game/NPs/NPCameraLookAchievement.h"

#include "game/Achievement/AchievementManager.h"

namespace Tarn::NPs {

void NPCameraLookAchievement::Reflect(Engine::TypeBuilder<NPCameraLookAchievement>& t) {
    t.Base<NPCameraLookBase>();
    t.Field("m_achievementKey", &NPCameraLookAchievement::m_achievementKey);
}

void NPCameraLookAchievement::OnSuccess() {
    Mox::Achievement::AchievementManager::I()->Unlock(m_achievementKey);
}

}  // namespace Tarn::NPs
