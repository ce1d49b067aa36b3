#pragma once
// The monologue a photo quest answers a snapshot with, from its puzzle's monologue keys.
#include "game/Photography/PhotoOS.h"
#include "game/Puzzles/Photography/QuestStatus.h"

namespace Tarn::Puzzles::Photo {
class PhotoQuestBase;
}

namespace Tarn::PhotographySystem {

class PhotoOSHelper {
public:
    // Failures: Current_Failure; Success: Current_End; otherwise none.
    static PhotoOS GetQuestResponseOS(const Puzzles::Photo::PhotoQuestBase& quest,
                                      Puzzles::Photo::QuestStatus questStatus);
    static PhotoOS GetNotContainAllQuestNpsOS(const Puzzles::Photo::PhotoQuestBase& quest);
    static PhotoOS GetOtherConditionNotFulfillOS(const Puzzles::Photo::PhotoQuestBase& quest);
    static PhotoOS GetSuccessOS(const Puzzles::Photo::PhotoQuestBase& quest);
};

}  // namespace Tarn::PhotographySystem
