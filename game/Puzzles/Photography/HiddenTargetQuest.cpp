/*
 * Grades the inherited npKeys directly, bypassing the simple quest's grading, and reports Unknown
 * until the decoration puzzle is done.
 */
#include "game/Puzzles/Photography/HiddenTargetQuest.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Tarn::Puzzles::Photo::HiddenTargetQuest>;

namespace Tarn::Puzzles::Photo {

QuestStatus HiddenTargetQuest::GetStatus(const PhotographySystem::DetectResult& result) const {
    if (result.resultType != PhotographySystem::ResultType::NP_Contains || !IsDecorated())
        return QuestStatus::Unknown;
    // There is no DontCare here: once decorated, a shot with none of the targets fails just like a
    // partial one.
    return ContainsAll(npKeys, result) ? QuestStatus::Success : QuestStatus::Faile_Not_Fulfill_NP;
}

void HiddenTargetQuest::Reflect(Engine::TypeBuilder<HiddenTargetQuest>& t) {
    t.Base<DecorateQuest>();
}

}  // namespace Tarn::Puzzles::Photo
