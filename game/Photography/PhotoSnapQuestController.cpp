/*
 * Picks the branch's photo quests whose puzzles are Current, grades them against a snapshot and
 * raises events for the outcome. Puzzle state is read afresh on each call, so two calls around a
 * state change can differ. A caller that must act later on one consistent grade takes the status
 * once and passes it to the QuestStatus overloads.
 */
#include "game/Photography/PhotoSnapQuestController.h"

#include <algorithm>

#include "game/Branchs/BranchInfo.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Photography/PhotoOSHelper.h"
#include "game/Puzzles/Photography/DecorateQuest.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles::Photo {

using PhotographySystem::DetectResult;
using PhotographySystem::PhotoOS;

std::shared_ptr<PhotoQuestSetting> PhotoSnapQuestController::settings() {
    Branchs::BranchInfo* branch = Settings::SettingManager::I()->Branch();
    return branch ? branch->PhotoQuest : nullptr;
}

bool PhotoSnapQuestController::IsQuestRunning(const PhotoQuestBase& quest) {
    PuzzleManager* puzzles = PuzzleManager::I();
    return puzzles && puzzles->GetState(quest.key) == PuzzleState::Current;
}

// The vector is built anew for each call and shares ownership of its quests, so a caller may keep
// it across waits; it does not follow later state changes. Null list entries are skipped.
std::vector<std::shared_ptr<PhotoQuestBase>> PhotoSnapQuestController::GetRunningQuests() const {
    std::vector<std::shared_ptr<PhotoQuestBase>> running;
    if (auto setting = settings())
        for (const auto& quest : setting->quests)
            if (quest && IsQuestRunning(*quest)) running.push_back(quest);
    return running;
}

bool PhotoSnapQuestController::IsCaptureAnyQuestTarget(const DetectResult& result) const {
    for (const auto& quest : GetRunningQuests()) {
        // The cast gives null for quests of other classes, and those are passed over.
        auto* decorate = dynamic_cast<const DecorateQuest*>(quest.get());
        if (decorate && PhotoQuestBase::ContainsAny(decorate->npKeys, result)) return true;
    }
    return false;
}

// List order decides: if the second and third running quests both succeed, the second one's timing
// is returned.
SendResultTime PhotoSnapQuestController::PeekSendResultTiming(const DetectResult& result) const {
    for (const auto& quest : GetRunningQuests())
        if (quest->GetStatus(result) == QuestStatus::Success) return quest->sendResultTime;
    return SendResultTime::Unknown;
}

PhotoOS PhotoSnapQuestController::GetQuestResponseOS(const PhotoQuestBase& quest,
                                                     const DetectResult& result) const {
    return GetQuestResponseOS(quest, quest.GetStatus(result));
}

PhotoOS PhotoSnapQuestController::GetQuestResponseOS(const PhotoQuestBase& quest, QuestStatus status) const {
    return PhotographySystem::PhotoOSHelper::GetQuestResponseOS(quest, status);
}

// One event per line, in list order; a PhotoOS with an empty key raises none.
void PhotoSnapQuestController::RaisePhotoOS(const std::vector<PhotoOS>& osList) const {
    for (const PhotoOS& os : osList)
        if (!os.osKey.empty())
            Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
                Common::ActionType::OS_Upper, Common::ActionState::Start, os.osKey));
}

bool PhotoSnapQuestController::TriggerQuest_Gameflow(const PhotoQuestBase& quest,
                                                     const DetectResult& result) const {
    return TriggerFlowEvents(result, quest);
}

bool PhotoSnapQuestController::TriggerFlowEvents(const DetectResult& result, const PhotoQuestBase& quest) {
    return TriggerFlowEvents(quest.GetStatus(result), quest);
}

// The puzzle state is tested again here because the status may have been taken well before, and a
// puzzle that has left Current must not be ended twice. True means that the end event was raised.
bool PhotoSnapQuestController::TriggerFlowEvents(QuestStatus status, const PhotoQuestBase& quest) {
    if (status != QuestStatus::Success || !IsQuestRunning(quest)) return false;
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Puzzle, Common::ActionState::End, quest.key));
    return true;
}

}  // namespace Tarn::Puzzles::Photo
