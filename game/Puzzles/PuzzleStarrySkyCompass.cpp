/*
 * Runs an item puzzle in two stages: a shell is placed, then a pointer is fitted. Success on the
 * first target does not complete the puzzle but hides that target, reveals the second and hooks
 * its events. Success on the second unhooks them, shuts off the remaining input and ends in
 * Switch. Whether the shell is placed is also kept in a puzzle-state row, cleared by Init and set
 * when the shell goes in. Without that row the puzzle is marked inert and its first target is
 * never opened by CurrentPuzzle.
 */
#include "game/Puzzles/PuzzleStarrySkyCompass.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemSceneObject.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleStarrySkyCompass> kPuzzleStarrySkyCompassComponent;

using ItemHandler = Engine::Callback<const std::string&>;

// An unassigned animator or an empty parameter name is skipped, so a puzzle can leave out any of
// its animations.
void SetBool(const Engine::Ref<Engine::Animator>& animator, const std::string& name, bool value) {
    if (Engine::Animator* a = animator.get(); a && !name.empty()) a->SetBool(name, value);
}
void Fire(const Engine::Ref<Engine::Animator>& animator, const std::string& trigger) {
    if (Engine::Animator* a = animator.get(); a && !trigger.empty()) a->SetTrigger(trigger);
}
// A target's flag, 2-D collider and image raycast together.
void SetUsable(Items::ItemInteractivableBasic* target, bool usable) {
    if (!target) return;
    // The collider and the image are each optional; the target's own flag is set in any case.
    if (auto* collider = target->GetComponent<Engine::Collider2D>()) collider->SetEnabled(usable);
    if (auto* image = target->GetComponent<Engine::Image>()) image->SetRaycastTarget(usable);
    target->m_interactivable = usable;
}
}  // namespace

void PuzzleStarrySkyCompass::Init() {
    PuzzleItemInteraction::Init();
    auto* table = Datatable::DatatableManager::I();
    // A missing table and a missing row count alike. CurrentPuzzle relies on this flag, so Init
    // has to run before it.
    m_inert = !table || !table->GetValue(m_shellDatatableKey);
    if (m_inert) {
        Engine::Debug::LogError("[StarrySky] " + Key() + ": no puzzle-state row \"" + m_shellDatatableKey +
                                    "\"; the puzzle stays inert",
                                this);
        return;
    }
    // Each Init starts from an unplaced shell, whatever the row held before.
    table->SetValue(m_shellDatatableKey, false);
}

void PuzzleStarrySkyCompass::CurrentPuzzle() {
    if (m_inert)
        SetItemInteractivable(false);
    else
        PuzzleItemInteraction::CurrentPuzzle();
    // Hidden on both paths and after the base has run, so the second target stays out of reach
    // until the shell is placed.
    if (Items::ItemInteractivable* second = m_secondItemInteractivable.get())
        second->gameObject()->SetActive(false);
}

// Removes this puzzle's two handlers first in either case, so hooking twice still leaves one of
// each, and unhooking is the same call stopped halfway. Other subscribers are not touched.
void PuzzleStarrySkyCompass::HookSecond(bool hooked) {
    Items::ItemInteractivable* second = m_secondItemInteractivable.get();
    if (!second) return;
    second->OnItemInteractived.Remove(
        ItemHandler::Bind<&PuzzleStarrySkyCompass::HandleSecondItemInteractived>(this));
    second->OnItemInteractiveFailed.Remove(
        ItemHandler::Bind<&PuzzleStarrySkyCompass::HandleSecondItemInteractiveFailed>(this));
    if (!hooked) return;
    second->OnItemInteractived.Add(
        ItemHandler::Bind<&PuzzleStarrySkyCompass::HandleSecondItemInteractived>(this));
    second->OnItemInteractiveFailed.Add(
        ItemHandler::Bind<&PuzzleStarrySkyCompass::HandleSecondItemInteractiveFailed>(this));
}

void PuzzleStarrySkyCompass::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    // The shell: the base's completion is not run, a second stage follows.
    if (Items::ItemInteractivable* first = m_itemInteractivable.get()) {
        first->TakeItem();
        SetUsable(first, false);
        first->gameObject()->SetActive(false);
    }
    Engine::Debug::Log("[StarrySky] shell placed: " + itemKey);
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    if (Items::ItemInteractivable* second = m_secondItemInteractivable.get()) {
        second->gameObject()->SetActive(true);
        SetUsable(second, true);
    }
    // Hooked only at this point, so an event from the second target cannot finish the puzzle
    // before the shell is in.
    HookSecond(true);
    SetBool(m_animator, m_shellBool, true);
    if (auto* table = Datatable::DatatableManager::I()) table->SetValue(m_shellDatatableKey, true);
}

void PuzzleStarrySkyCompass::HandleItemInteractiveFailed(const std::string& itemKey) {
    // The check for an empty key keeps an unset field from matching an empty item key, which would
    // show the pointer's line instead of the general failure.
    if (!m_pointerFailedItemKey.empty() && itemKey == m_pointerFailedItemKey)
        ShowOS(m_pointerFailedOS);
    else
        ShowOS_Failure();
}

void PuzzleStarrySkyCompass::HandleSecondItemInteractiveFailed(const std::string&) {
    ShowOS_Failure();
}

void PuzzleStarrySkyCompass::HandleSecondItemInteractived(const std::string& itemKey) {
    // An empty key is ignored before anything changes: no item is taken and the handlers stay
    // hooked.
    if (itemKey.empty()) return;
    Items::ItemInteractivable* second = m_secondItemInteractivable.get();
    if (second) second->TakeItem();
    // From here on the second target's events no longer reach this puzzle, so the ending below is
    // not run again by them.
    HookSecond(false);
    Engine::Debug::Log("[StarrySky] pointer fitted: " + itemKey);
    if (Items::ItemSceneObject* compass = m_compassSceneItem.get()) {
        // Removing before adding keeps a single subscription. The compass is hooked only now, so
        // clicking it earlier does not fire m_pickedTrigger from here.
        compass->OnClickToPickup.Remove(
            Engine::Callback<>::Bind<&PuzzleStarrySkyCompass::OnCompassClicked>(this));
        compass->OnClickToPickup.Add(
            Engine::Callback<>::Bind<&PuzzleStarrySkyCompass::OnCompassClicked>(this));
    }
    if (Engine::Button* base = m_ironBoxBaseButton.get()) {
        // The base is switched off along with its image's raycast, so it stops taking clicks once
        // the pointer is fitted.
        base->SetInteractable(false);
        if (auto* image = base->GetComponent<Engine::Image>()) image->SetRaycastTarget(false);
    }
    SetBool(m_animator, m_pointerBool, true);
    SetItemInteractivable(false);
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    // The back button and the back function are separate flags; clearing just one would leave
    // either a button without effect or a back without a button.
    displayBackButton = enabledBackFunction = false;
    PuzzleSoundExt::PlayOneShot(m_secondItemInteractivedSound);
    // Comes last, when the animation, sound and input changes above have already been made.
    Switch(true);
}

void PuzzleStarrySkyCompass::OnCompassClicked() {
    Fire(m_animator, m_pickedTrigger);
}

// Shows its line and plays its animation without touching the puzzle's progress, so it can be
// repeated in either stage.
void PuzzleStarrySkyCompass::OnBaseClick() {
    ShowOS(m_baseClickOS);
    Fire(m_animator, m_clickTrigger);
}

void PuzzleStarrySkyCompass::Reflect(Engine::TypeBuilder<PuzzleStarrySkyCompass>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("m_pointerFailedItemKey", &PuzzleStarrySkyCompass::m_pointerFailedItemKey);
    t.Field("m_pointerFailedOS", &PuzzleStarrySkyCompass::m_pointerFailedOS);
    t.Field("m_baseClickOS", &PuzzleStarrySkyCompass::m_baseClickOS);
    t.Field("m_secondItemInteractivable", &PuzzleStarrySkyCompass::m_secondItemInteractivable);
    t.Field("m_secondItemInteractivedSound", &PuzzleStarrySkyCompass::m_secondItemInteractivedSound);
    t.Field("m_animator", &PuzzleStarrySkyCompass::m_animator);
    t.Field("m_clickTrigger", &PuzzleStarrySkyCompass::m_clickTrigger);
    t.Field("m_shellBool", &PuzzleStarrySkyCompass::m_shellBool);
    t.Field("m_pointerBool", &PuzzleStarrySkyCompass::m_pointerBool);
    t.Field("m_compassSceneItem", &PuzzleStarrySkyCompass::m_compassSceneItem);
    t.Field("m_pickedTrigger", &PuzzleStarrySkyCompass::m_pickedTrigger);
    t.Field("m_ironBoxBaseButton", &PuzzleStarrySkyCompass::m_ironBoxBaseButton);
    t.Field("m_shellDatatableKey", &PuzzleStarrySkyCompass::m_shellDatatableKey);
    // Exposes OnBaseClick by name; unlike the item handlers, it is not bound to an event anywhere
    // in this class.
    t.Method("OnBaseClick", &PuzzleStarrySkyCompass::OnBaseClick);
}

}  // namespace Tarn::Puzzles
