/*
 * Looks a quest's key up among the puzzles and wraps one of that puzzle's monologue keys in a
 * PhotoOS. Both failure grades end in the same lookup, while success reads a different key. A
 * status outside those three, a missing puzzle manager or a null lookup gives a PhotoOS with an
 * empty key, which callers must read as no line.
 */
#include "game/Photography/PhotoOSHelper.h"

#include "game/Puzzles/Photography/PhotoQuestBase.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::PhotographySystem {

using Puzzles::Photo::QuestStatus;

namespace {
const Puzzles::PuzzleInfo* InfoOf(const Puzzles::Photo::PhotoQuestBase& quest) {
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    return puzzles ? puzzles->GetInfo(quest.key) : nullptr;
}
}  // namespace

PhotoOS PhotoOSHelper::GetQuestResponseOS(const Puzzles::Photo::PhotoQuestBase& quest,
                                          QuestStatus questStatus) {
    switch (questStatus) {
        case QuestStatus::Faile_Not_Fulfill_NP:
            return GetNotContainAllQuestNpsOS(quest);
        case QuestStatus::Fail_Not_Fulfill_OtherCondition:
            return GetOtherConditionNotFulfillOS(quest);
        case QuestStatus::Success:
            return GetSuccessOS(quest);
        default:
            return PhotoOS();
    }
}

PhotoOS PhotoOSHelper::GetNotContainAllQuestNpsOS(const Puzzles::Photo::PhotoQuestBase& quest) {
    const Puzzles::PuzzleInfo* info = InfoOf(quest);
    return info ? PhotoOS(info->osData.Current_Failure) : PhotoOS();
}

// Shares the other failure's lookup, so a change to that method's key changes the answer for both
// failure grades.
PhotoOS PhotoOSHelper::GetOtherConditionNotFulfillOS(const Puzzles::Photo::PhotoQuestBase& quest) {
    return GetNotContainAllQuestNpsOS(quest);
}

PhotoOS PhotoOSHelper::GetSuccessOS(const Puzzles::Photo::PhotoQuestBase& quest) {
    const Puzzles::PuzzleInfo* info = InfoOf(quest);
    return info ? PhotoOS(info->osData.Current_End) : PhotoOS();
}

}  // namespace Tarn::PhotographySystem
