/*
 * Moves one node through its actions by keeping the pointer in its id object in step with the
 * modes of the actions. Init sets both from a given index, EnterAction marks an action as running,
 * and PassAction completes one and works the pointer out again from the modes. The lookups read
 * that pointer and give null or false once it lies outside the list.
 */
#include "game/GameFlow/GameFlowInfo.h"

namespace Tarn::GameFlow {

std::shared_ptr<GameFlowAction> GameFlowInfo::GetAction(int32_t pointer) const {
    if (pointer < 0 || pointer >= static_cast<int32_t>(Actions.size())) return nullptr;
    return Actions[static_cast<size_t>(pointer)];
}

bool GameFlowInfo::IsCurrentAction(GameFlowType type, std::string_view value,
                                   std::shared_ptr<GameFlowAction>& action) const {
    std::shared_ptr<GameFlowAction> current = CurrentAction();
    if (!current) return false;
    // Set before the comparison, so the caller receives the current action even when the result is
    // false; without a current action the argument keeps its old value.
    action = current;
    return current->Type == type && current->Value == value;
}

void GameFlowInfo::PassAction(const std::shared_ptr<GameFlowAction>& action) {
    if (action) action->SetMode(GameFlowActionMode::Completed);
    // The scan runs from index 0, not from the pointer, so an earlier open action pulls the
    // pointer back: Completed, Waiting, Completed gives 1, while three completed actions give 3,
    // for which GetAction returns null.
    int32_t next = static_cast<int32_t>(Actions.size());
    for (size_t i = 0; i < Actions.size(); ++i) {
        if (!Actions[i] || Actions[i]->Mode() != GameFlowActionMode::Completed) {
            next = static_cast<int32_t>(i);
            break;
        }
    }
    GameFlowId->SetPointer(next);
}

void GameFlowInfo::EnterAction(const std::shared_ptr<GameFlowAction>& action) {
    if (action) action->SetMode(GameFlowActionMode::Running);
}

void GameFlowInfo::Init(int32_t pointer) {
    GameFlowId->SetPointer(pointer);
    m_isUnlock = false;
    m_isRelock = false;
    for (size_t i = 0; i < Actions.size(); ++i) {
        if (!Actions[i]) continue;
        Actions[i]->SetIsTrigger(false);
        Actions[i]->SetIsPreload(false);
        Actions[i]->SetMode(static_cast<int32_t>(i) < pointer ? GameFlowActionMode::Completed
                                                              : GameFlowActionMode::Waiting);
    }
}

}  // namespace Tarn::GameFlow

namespace Tarn::GameFlow {

void GameFlowInfo::Reflect(Engine::TypeBuilder<GameFlowInfo>& t) {
    t.Field("GameFlowId", &GameFlowInfo::GameFlowId);
    t.Field("UnlockIds", &GameFlowInfo::UnlockIds);
    t.Field("RelockIds", &GameFlowInfo::RelockIds);
    t.Field("Actions", &GameFlowInfo::Actions);
    t.Field("IsRecord", &GameFlowInfo::IsRecord);
}

}  // namespace Tarn::GameFlow
