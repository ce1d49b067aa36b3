/*
 * Puts a flag test in front of the simple quest's grading.
 */
#include "game/Puzzles/Photography/FlagCheckingSnapQuest.h"

#include "engine/reflection/Registration.h"
#include "game/Flags/FlagManager.h"

template struct Engine::AutoRegister<Tarn::Puzzles::Photo::FlagCheckingSnapQuest>;

namespace Tarn::Puzzles::Photo {

QuestStatus FlagCheckingSnapQuest::GetStatus(const PhotographySystem::DetectResult& result) const {
    // Tested before the shot itself, so while the flag is off even a shot without interactive
    // points gets this status instead of Unknown or DontCare.
    if (!Flag::FlagManager::I()->IsTrue(flag)) return QuestStatus::Faile_Not_Fulfill_NP;
    return SimpleSnapQuest::GetStatus(result);
}

void FlagCheckingSnapQuest::Reflect(Engine::TypeBuilder<FlagCheckingSnapQuest>& t) {
    t.Base<SimpleSnapQuest>();
    t.Field("flag", &FlagCheckingSnapQuest::flag);
}

}  // namespace Tarn::Puzzles::Photo
