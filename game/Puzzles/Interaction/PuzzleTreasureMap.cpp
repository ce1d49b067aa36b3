/*
 * Withholds the back button of a map close-up until the map has been tapped, then turns the back
 * request into completion. OnTransitionStart sets the button by the state on entry, and
 * TriggerClick starts the animation and the delayed release. ReqeustToBack reads the success flag
 * which that release sets.
 */
#include "game/Puzzles/Interaction/PuzzleTreasureMap.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/UI/RequestHideBackUIEvent.h"
#include "game/UI/RequestShowBackUIEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleTreasureMap> kPuzzleTreasureMapComponent;
}

// The two flags and the UI request change together, so the button on screen matches whether back
// works.
void PuzzleTreasureMap::SetBack(bool shown) {
    displayBackButton = enabledBackFunction = shown;
    if (shown)
        Utilities::DomainEvents::Raise(UI::RequestShowBackUIEvent{});
    else
        Utilities::DomainEvents::Raise(UI::RequestHideBackUIEvent{});
}

void PuzzleTreasureMap::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    switch (m_enterState) {
        case PuzzleState::Before:
        case PuzzleState::Current:
            SetBack(false);
            onCurrent.Invoke();
            break;
        case PuzzleState::After:
            SetBack(true);
            onAfter.Invoke();
            break;
        default:
            break;
    }
}

void PuzzleTreasureMap::TriggerClick() {
    // The action is started without waiting, so the trigger sound below does not wait out the
    // delay.
    TriggerClickAction().Forget();
    PuzzleSoundExt::PlayOneShot(m_triggerSound);
}

Engine::Task<void> PuzzleTreasureMap::TriggerClickAction() {
    animationTrigger.PlaySingle();
    if (PuzzleSetting* s = setting()) PuzzleSoundExt::PlayOneShot(s->oneTouchSound);
    co_await Engine::Delay(backBtnEnabledDelay, false);
    // Set before back is shown, so a request made through the new button already finds the success
    // flag and completes the puzzle.
    m_isInteractiveSuccess = true;
    SetBack(true);
}

Engine::Task<bool> PuzzleTreasureMap::ReqeustToBack() {
    if (m_enterState == PuzzleState::Current && m_isInteractiveSuccess) {
        Complete();
        // False refuses the ordinary way out, as Complete has taken over. Without the flag, or
        // when entered as After, the base class decides.
        co_return false;
    }
    co_return co_await PuzzleBase::ReqeustToBack();
}

void PuzzleTreasureMap::Reflect(Engine::TypeBuilder<PuzzleTreasureMap>& t) {
    t.Base<PuzzleBase>();
    t.Field("animationTrigger", &PuzzleTreasureMap::animationTrigger);
    t.Field("onCurrent", &PuzzleTreasureMap::onCurrent);
    t.Field("onAfter", &PuzzleTreasureMap::onAfter);
    t.Field("backBtnEnabledDelay", &PuzzleTreasureMap::backBtnEnabledDelay);
    t.Field("m_triggerSound", &PuzzleTreasureMap::m_triggerSound);
    t.Method("TriggerClick", &PuzzleTreasureMap::TriggerClick);
}

}  // namespace Tarn::Puzzles
