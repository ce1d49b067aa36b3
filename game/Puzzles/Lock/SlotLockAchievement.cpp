/*
 * Listens to the end of each step on the reels named in answers and then compares the whole
 * combination, unlocking the achievement when none differs. No progress is kept between steps, so
 * the order in which the reels reach their images does not matter.
 */
#include "game/Puzzles/Lock/SlotLockAchievement.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Puzzles/Lock/SlotGroup.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<SlotLockAchievement> kSlotLockAchievementComponent;
}

void SlotLockAchievement::Start() {
    for (const SlotLockAnswer& answer : answers)
        if (SlotGroup* group = answer.targetGroup.get())
            group->RollFinishedEvent.Add(Engine::Callback<>::Bind<&SlotLockAchievement::CheckAnswer>(this));
}

void SlotLockAchievement::CheckAnswer() {
    for (const SlotLockAnswer& answer : answers) {
        SlotGroup* group = answer.targetGroup.get();
        // Compares image identity, not looks: targetAnswer must be the very object in the reel's
        // strip. An entry without a reel blocks the unlock.
        if (!group || group->Current() != answer.targetAnswer.get()) return;
    }
    // The manager sets a completed achievement only once.
    if (auto* achievements = Mox::Achievement::AchievementManager::I()) achievements->Unlock(achievementName);
}

void SlotLockAchievement::Reflect(Engine::TypeBuilder<SlotLockAchievement>& t) {
    t.Field("achievementName", &SlotLockAchievement::achievementName);
    t.Field("answers", &SlotLockAchievement::answers);
}

}  // namespace Tarn::Puzzles
