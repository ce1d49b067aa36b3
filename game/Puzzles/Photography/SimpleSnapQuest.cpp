/*
 * Grades a shot by how many of the quest's points it holds.
 */
#include "game/Puzzles/Photography/SimpleSnapQuest.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Tarn::Puzzles::Photo::SimpleSnapQuest>;

namespace Tarn::Puzzles::Photo {

QuestStatus SimpleSnapQuest::GetStatus(const PhotographySystem::DetectResult& result) const {
    if (result.resultType != PhotographySystem::ResultType::NP_Contains) return QuestStatus::Unknown;
    // With keys {A, B}, a shot of C alone is DontCare, A alone falls short and A, B, C together
    // succeed. An empty key list ends here as DontCare.
    if (!ContainsAny(npKeys, result)) return QuestStatus::DontCare;
    return ContainsAll(npKeys, result) ? QuestStatus::Success : QuestStatus::Faile_Not_Fulfill_NP;
}

void SimpleSnapQuest::Reflect(Engine::TypeBuilder<SimpleSnapQuest>& t) {
    t.Base<PhotoQuestBase>();
    t.Field("npKeys", &SimpleSnapQuest::npKeys);
}

}  // namespace Tarn::Puzzles::Photo
