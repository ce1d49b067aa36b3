/*
 * Grades a snapshot like a simple quest, then lets a success stand only when the puzzle named by
 * statePuzzleKey is in the After state.
 */
#include "game/Puzzles/Photography/DecorateQuest.h"

#include "engine/reflection/Registration.h"
#include "game/Puzzles/PuzzleManager.h"

template struct Engine::AutoRegister<Tarn::Puzzles::Photo::DecorateQuest>;

namespace Tarn::Puzzles::Photo {

// Without a puzzle manager the answer is false, so the quest cannot succeed.
bool DecorateQuest::IsDecorated() const {
    PuzzleManager* puzzles = PuzzleManager::I();
    return puzzles && puzzles->GetState(statePuzzleKey) == PuzzleState::After;
}

QuestStatus DecorateQuest::GetStatus(const PhotographySystem::DetectResult& result) const {
    QuestStatus status = SimpleSnapQuest::GetStatus(result);
    // Only a success is downgraded; an incomplete or unrelated shot keeps its own status.
    if (status == QuestStatus::Success && !IsDecorated()) return QuestStatus::Fail_Not_Fulfill_OtherCondition;
    return status;
}

void DecorateQuest::Reflect(Engine::TypeBuilder<DecorateQuest>& t) {
    t.Base<SimpleSnapQuest>();
    t.Field("statePuzzleKey", &DecorateQuest::statePuzzleKey);
}

}  // namespace Tarn::Puzzles::Photo
