/*
 * Grades a shot by its result type alone, without looking at which points were captured.
 */
#include "game/Puzzles/Photography/SceneryQuest.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Tarn::Puzzles::Photo::SceneryQuest>;

namespace Tarn::Puzzles::Photo {

QuestStatus SceneryQuest::GetStatus(const PhotographySystem::DetectResult& result) const {
    using PhotographySystem::ResultType;
    // A shot that caught interactive points counts as well as a pure scenery one; any other result
    // is Unknown, not a failure.
    bool success =
        result.resultType == ResultType::Scenary_Success || result.resultType == ResultType::NP_Contains;
    return success ? QuestStatus::Success : QuestStatus::Unknown;
}

void SceneryQuest::Reflect(Engine::TypeBuilder<SceneryQuest>& t) {
    t.Base<PhotoQuestBase>();
}

}  // namespace Tarn::Puzzles::Photo
