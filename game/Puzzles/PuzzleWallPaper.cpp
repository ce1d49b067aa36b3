/*
 * Takes the wallpaper puzzle from item use to completion in three callbacks that must come in
 * order. Using the item turns the view on and binds the lock button, pressing the lock fires the
 * second trigger, and OnFocusPerformEnd alone completes the puzzle.
 */
#include "game/Puzzles/PuzzleWallPaper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleWallPaper> kPuzzleWallPaperComponent;
using Handler = Engine::Callback<>;
}  // namespace

// An unset animator or an empty trigger name is skipped quietly, and the rest of the calling step
// still runs.
void PuzzleWallPaper::Fire(const std::string& trigger) {
    if (Engine::Animator* a = m_animator.get(); a && !trigger.empty()) a->SetTrigger(trigger);
}

void PuzzleWallPaper::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("Item interactvied: " + itemKey);
    SetItemInteractivable(false);
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    // Nothing in this class turns these two flags on again.
    displayBackButton = enabledBackFunction = false;
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    Switch(true);
    Fire(m_interactivedTrigger);
    if (Engine::Button* lock = m_electronicLock.get()) {
        // Removing first keeps a repeated item use from binding the handler twice.
        lock->onClick().RemoveListener(Handler::Bind<&PuzzleWallPaper::OnElectronicLockClick>(this));
        lock->onClick().AddListener(Handler::Bind<&PuzzleWallPaper::OnElectronicLockClick>(this));
    }
}

void PuzzleWallPaper::OnElectronicLockClick() {
    Engine::Button* lock = m_electronicLock.get();
    if (lock) {
        // Unbinding and disabling the button make the press count once, so a second click cannot
        // replay the sound or the transition.
        lock->onClick().RemoveListener(Handler::Bind<&PuzzleWallPaper::OnElectronicLockClick>(this));
        lock->SetInteractable(false);
    }
    Engine::Debug::Log("[WallPaper] " + Key() + " lock pressed");
    PuzzleSoundExt::PlayOneShot(m_finishSound);
    Fire(m_transitionTrigger);
}

// The lock press only starts the transition; if the animation never makes this call, the puzzle
// stays uncompleted.
void PuzzleWallPaper::OnFocusPerformEnd() {
    Complete();
}

void PuzzleWallPaper::Reflect(Engine::TypeBuilder<PuzzleWallPaper>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_electronicLock", &PuzzleWallPaper::m_electronicLock);
    t.Field("m_animator", &PuzzleWallPaper::m_animator);
    t.Field("m_interactivedTrigger", &PuzzleWallPaper::m_interactivedTrigger);
    t.Field("m_transitionTrigger", &PuzzleWallPaper::m_transitionTrigger);
    t.Field("m_finishSound", &PuzzleWallPaper::m_finishSound);
    t.Method("OnElectronicLockClick", &PuzzleWallPaper::OnElectronicLockClick);
    t.Method("OnFocusPerformEnd", &PuzzleWallPaper::OnFocusPerformEnd);
}

}  // namespace Tarn::Puzzles
