#pragma once
// Grades the running photo quests against a snapshot and reports their successes to the flow.
// Made with the flow controller and reached through Main.photoQuestController; it keeps no state
// between snapshots.
#include <memory>
#include <vector>

#include "game/Photography/DetectResult.h"
#include "game/Photography/PhotoOS.h"
#include "game/Puzzles/Photography/QuestStatus.h"
#include "game/Puzzles/Photography/SendResultTime.h"

namespace Tarn::Puzzles::Photo {

class PhotoQuestBase;
class PhotoQuestSetting;

class PhotoSnapQuestController {
public:
    PhotoSnapQuestController() = default;

    // The branch's quests (none without a branch).
    static std::shared_ptr<PhotoQuestSetting> settings();

    static bool IsQuestRunning(const PhotoQuestBase& quest);
    std::vector<std::shared_ptr<PhotoQuestBase>> GetRunningQuests() const;
    // A captured point is a target of a running decoration quest (resultType not looked at).
    bool IsCaptureAnyQuestTarget(const PhotographySystem::DetectResult& result) const;
    SendResultTime PeekSendResultTiming(const PhotographySystem::DetectResult& result) const;
    PhotographySystem::PhotoOS GetQuestResponseOS(const PhotoQuestBase& quest,
                                                  const PhotographySystem::DetectResult& result) const;
    // The same for a status taken earlier.
    PhotographySystem::PhotoOS GetQuestResponseOS(const PhotoQuestBase& quest, QuestStatus status) const;
    void RaisePhotoOS(const std::vector<PhotographySystem::PhotoOS>& osList) const;
    bool TriggerQuest_Gameflow(const PhotoQuestBase& quest,
                               const PhotographySystem::DetectResult& result) const;
    // Raises the quest puzzle's end when the shot fulfils it and the puzzle is still Current.
    static bool TriggerFlowEvents(const PhotographySystem::DetectResult& result, const PhotoQuestBase& quest);
    // The same for a status taken earlier.
    static bool TriggerFlowEvents(QuestStatus status, const PhotoQuestBase& quest);
};

}  // namespace Tarn::Puzzles::Photo
