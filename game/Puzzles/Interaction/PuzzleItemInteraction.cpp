/*
 * Runs a puzzle in which one item is dropped on a target, from entry to completion. Entering the
 * current state opens the child targets and attaches the handlers; a successful drop takes the
 * item, closes the targets and swaps the before object for the after one. Completion then starts
 * at once, or waits for the pick-up listener if that lists any item. Both roads lead through the
 * virtual Complete and a one-frame wait to the base class. Leaving closes the targets and detaches
 * the handlers.
 */
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

#include "audio/VixAudioManager.h"
#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Interaction/PuzzleItemAnimateTrigger.h"
#include "game/Puzzles/Interaction/PuzzleMultiItemInteraction.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"

namespace Tarn::Puzzles {

namespace {
void PlayOnce(const std::string& sound) {
    if (sound.empty()) return;
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(sound, -1);
}
}  // namespace

void PuzzleItemInteraction::Init() {
    PuzzleBase::Init();
    // A missing or empty listener is not subscribed to. HandleItemInteractived makes the same test
    // and then completes by itself, so the two conditions must stay alike.
    if (ItemPickupListener* listener = m_itemsPickupListener.get(); listener && listener->HasAny())
        listener->OnItemAllPicked.Add(
            Engine::Callback<>::Bind<&PuzzleItemInteraction::OnItemAllPicked>(this));
}

void PuzzleItemInteraction::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    // Entering as Before or Current shows the before object; entering as After goes straight to
    // the solved look.
    Switch(m_enterState == PuzzleState::After);
}

void PuzzleItemInteraction::BeforePuzzle() {
    SetItemInteractivable(false);
}

void PuzzleItemInteraction::CurrentPuzzle() {
    SetItemInteractivable(true);
    AddTargetHandlers();
}

void PuzzleItemInteraction::AfterPuzzle() {
    SetItemInteractivable(false);
    Switch(true);
}

void PuzzleItemInteraction::AddTargetHandlers() {
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    // Every entry in Current adds them; a road out that skipped the removal must not leave two.
    RemoveTargetHandlers();
    // Calling through a pointer to a virtual method still dispatches virtually, so an override in
    // a derived class, such as the one in PuzzleItemAnimateTrigger, is what runs.
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleItemInteraction::HandleItemInteractived>(this));
    target->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleItemInteraction::HandleItemInteractiveFailed>(
            this));
}

void PuzzleItemInteraction::RemoveTargetHandlers() {
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    // The callback is built afresh here, so it must name the same method and object as in
    // AddTargetHandlers for the two to match.
    target->OnItemInteractived.Remove(
        Engine::Callback<const std::string&>::Bind<&PuzzleItemInteraction::HandleItemInteractived>(this));
    target->OnItemInteractiveFailed.Remove(
        Engine::Callback<const std::string&>::Bind<&PuzzleItemInteraction::HandleItemInteractiveFailed>(
            this));
}

void PuzzleItemInteraction::Switch(bool isEnd) {
    if (Engine::GameObject* before = m_before.get()) before->SetActive(!isEnd);
    if (Engine::GameObject* after = m_after.get()) after->SetActive(isEnd);
}

void PuzzleItemInteraction::SetItemInteractivable(bool interactivable) {
    // Covers the targets found under this object, not just m_itemInteractivable. Collider and
    // image are optional, while the flag is set on each target, so the three switches agree after
    // every call.
    for (Items::ItemInteractivableBasic* target :
         gameObject()->GetComponentsInChildren<Items::ItemInteractivableBasic>()) {
        if (auto* collider = target->GetComponent<Engine::Collider2D>()) collider->SetEnabled(interactivable);
        if (auto* image = target->GetComponent<Engine::Image>()) image->SetRaycastTarget(interactivable);
        target->m_interactivable = interactivable;
    }
}

void PuzzleItemInteraction::HandleItemInteractived(const std::string& itemKey) {
    // An empty key changes nothing: no item is taken and the targets stay open.
    if (itemKey.empty()) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("Item interactvied: " + itemKey);
    // The targets close before completion is asked for, so they are already off while the frame
    // wait or the picking up of items is pending.
    SetItemInteractivable(false);
    PlayOnce(m_itemInteractivedSound);
    Switch(true);
    ItemPickupListener* listener = m_itemsPickupListener.get();
    if (!listener || !listener->HasAny()) Complete();
}

void PuzzleItemInteraction::HandleItemInteractiveFailed(const std::string&) {
    if (const PuzzleInfo* info = selfInfo()) ShowOS(info->osData.Current_Failure);
}

void PuzzleItemInteraction::OnItemAllPicked() {
    Complete();
}

Engine::Task<void> PuzzleItemInteraction::OnBackStart() {
    // Off in this frame: a drop during the pend must fall back into the bag, not reach a
    // target that nobody listens to any more.
    SetItemInteractivable(false);
    RemoveTargetHandlers();
    co_await PuzzleBase::OnBackStart();
}

// The target is closed at once because the base completion comes a frame later. Forget lets the
// caller go on without waiting. A derived class can override this to hold completion back and call
// CompleteNow when ready.
void PuzzleItemInteraction::Complete() {
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->m_interactivable = false;
    CompleteNextFrame().Forget();
}

Engine::Task<void> PuzzleItemInteraction::CompleteNextFrame() {
    co_await Engine::NextFrame{};
    CompleteNow();
}

void PuzzleItemInteraction::CompleteNow() {
    // The call is qualified on purpose: a plain Complete() would dispatch to the override, which
    // would schedule this method again a frame later, without end.
    PuzzleBase::Complete();
}

void PuzzleItemInteraction::Reflect(Engine::TypeBuilder<PuzzleItemInteraction>& t) {
    t.Base<PuzzleBase>();
    // The skip operation is Complete alone, so it must work when no item has been used.
    t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("Complete", &PuzzleItemInteraction::Complete)}});
    t.Field("m_itemInteractivable", &PuzzleItemInteraction::m_itemInteractivable);
    t.Field("m_before", &PuzzleItemInteraction::m_before);
    t.Field("m_after", &PuzzleItemInteraction::m_after);
    t.Field("m_itemsPickupListener", &PuzzleItemInteraction::m_itemsPickupListener);
    t.Field("m_itemInteractivedSound", &PuzzleItemInteraction::m_itemInteractivedSound);
}

// The item puzzles and their helpers are named only by content; they register here.
namespace {
const Engine::RegisterComponent<PuzzleItemInteraction> kPuzzleItemInteractionComponent;
const Engine::RegisterComponent<PuzzleItemAnimateTrigger> kPuzzleItemAnimateTriggerComponent;
const Engine::RegisterComponent<PuzzleMultiItemInteraction> kPuzzleMultiItemInteractionComponent;
const Engine::RegisterComponent<ItemPickupListener> kItemPickupListenerComponent;
}  // namespace

}  // namespace Tarn::Puzzles
