/*
 * Fires an animator trigger for each state of an item puzzle and can hold back completion until
 * the animation is over. The before, current, after and item-accepted steps each fire their own
 * named trigger on one shared animator, and Complete either goes straight to the base or waits in
 * CompleteWhenAnimated.
 */
#include "game/Puzzles/Interaction/PuzzleItemAnimateTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/async/NextFrame.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void PuzzleItemAnimateTrigger::Fire(const std::string& param) {
    // An empty name means that the step has no animation.
    if (param.empty()) return;
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger(param);
}

void PuzzleItemAnimateTrigger::BeforePuzzle() {
    SetItemInteractivable(false);
    Fire(m_beforeParam);
}

void PuzzleItemAnimateTrigger::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    Fire(m_currentParam);
}

void PuzzleItemAnimateTrigger::AfterPuzzle() {
    SetItemInteractivable(false);
    Switch(true);
    Fire(m_afterParam);
}

void PuzzleItemAnimateTrigger::HandleItemInteractived(const std::string& itemKey) {
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    // In this mode the item UI is hidden and the way back closed before the trigger fires.
    if (m_performModeAfterItemInteractived) {
        Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
        displayBackButton = false;
        enabledBackFunction = false;
    }
    Fire(m_interactiveParam);
}

void PuzzleItemAnimateTrigger::Complete() {
    if (!m_completeAtAnimateFinished) {
        PuzzleItemInteraction::Complete();
        return;
    }
    // Complete returns without completing the puzzle here; that happens later, when the wait ends.
    CompleteWhenAnimated().Forget();
}

Engine::Task<void> PuzzleItemAnimateTrigger::CompleteWhenAnimated() {
    while (!m_animateFinished) co_await Engine::NextFrame{};
    // The base is named because a plain Complete() would come back to the override and start
    // another wait.
    PuzzleItemInteraction::Complete();
}

void PuzzleItemAnimateTrigger::Reflect(Engine::TypeBuilder<PuzzleItemAnimateTrigger>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_animator", &PuzzleItemAnimateTrigger::m_animator);
    t.Field("m_beforeParam", &PuzzleItemAnimateTrigger::m_beforeParam);
    t.Field("m_currentParam", &PuzzleItemAnimateTrigger::m_currentParam);
    t.Field("m_interactiveParam", &PuzzleItemAnimateTrigger::m_interactiveParam);
    t.Field("m_afterParam", &PuzzleItemAnimateTrigger::m_afterParam);
    t.Field("m_performModeAfterItemInteractived",
            &PuzzleItemAnimateTrigger::m_performModeAfterItemInteractived);
    t.Field("m_completeAtAnimateFinished", &PuzzleItemAnimateTrigger::m_completeAtAnimateFinished);
    t.Method("AnimateFinishedCall", &PuzzleItemAnimateTrigger::AnimateFinishedCall);
}

}  // namespace Tarn::Puzzles
