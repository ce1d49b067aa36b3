/*
 * Runs a puzzle that takes several items on one drop target and keeps its progress in the active
 * state of the unlock objects. Init hides those objects, and each accepted item shows the ones
 * listed under its key, raises their flags and plays their sounds. After each accepted item the
 * whole list is checked, and once it passes the after look appears. The puzzle then ends at once,
 * or when the pick-up listener reports its last item. Leaving closes the targets and detaches the
 * handlers first.
 */
#include "game/Puzzles/Interaction/PuzzleMultiItemInteraction.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void PuzzleMultiItemInteraction::Init() {
    // Runs before the base Init so that no unlock object is still active from the scene; one left
    // active would count as an item already used.
    PuzzleInit();
    PuzzleBase::Init();
}

void PuzzleMultiItemInteraction::PuzzleInit() {
    for (const UnlockData& unlock : m_unlockList)
        if (Engine::GameObject* obj = unlock.UnlockObj.get()) obj->SetActive(false);
}

void PuzzleMultiItemInteraction::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    Switch(m_enterState == PuzzleState::After);
}

void PuzzleMultiItemInteraction::Switch(bool isEnd) {
    if (Engine::GameObject* before = m_before.get()) before->SetActive(!isEnd);
    if (Engine::GameObject* after = m_after.get()) after->SetActive(isEnd);
}

void PuzzleMultiItemInteraction::BeforePuzzle() {
    Switch(false);
    SetItemInteractivable(false);
}

void PuzzleMultiItemInteraction::CurrentPuzzle() {
    SetItemInteractivable(true);
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    // Held once, however the puzzle was left before.
    RemoveTargetHandlers();
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleMultiItemInteraction::HandleItemInteractived>(
            this));
    target->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleMultiItemInteraction::HandleItemInteractiveFailed>(
            this));
}

void PuzzleMultiItemInteraction::RemoveTargetHandlers() {
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    target->OnItemInteractived.Remove(
        Engine::Callback<const std::string&>::Bind<&PuzzleMultiItemInteraction::HandleItemInteractived>(
            this));
    target->OnItemInteractiveFailed.Remove(
        Engine::Callback<const std::string&>::Bind<&PuzzleMultiItemInteraction::HandleItemInteractiveFailed>(
            this));
}

void PuzzleMultiItemInteraction::AfterPuzzle() {
    SetItemInteractivable(false);
    Switch(true);
}

// Only the flag changes here; colliders and images keep their state, unlike in
// PuzzleItemInteraction.
void PuzzleMultiItemInteraction::SetItemInteractivable(bool interactivable) {
    for (Items::ItemInteractivableBasic* target :
         gameObject()->GetComponentsInChildren<Items::ItemInteractivableBasic>())
        target->m_interactivable = interactivable;
}

// Passes only when each entry has an object that is itself switched on; activeSelf ignores the
// state of the parents. An entry without an object blocks the pass, and an empty list passes.
bool PuzzleMultiItemInteraction::IsPassPuzzleCondition() const {
    for (const UnlockData& unlock : m_unlockList) {
        const Engine::GameObject* obj = unlock.UnlockObj.get();
        if (!obj || !obj->activeSelf()) return false;
    }
    return true;
}

void PuzzleMultiItemInteraction::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("Item interactvied: " + itemKey);
    // The loop does not stop at the first match, so entries sharing a key all unlock together.
    // With keys A, B, A, using A shows the first and third objects and the check below still
    // fails; using B then shows the second and it passes. A key that matches no entry unlocks
    // nothing.
    for (const UnlockData& unlock : m_unlockList) {
        if (unlock.ItemKey != itemKey) continue;
        if (Engine::GameObject* obj = unlock.UnlockObj.get()) obj->SetActive(true);
        // The flag is raised for a matching entry even if it has no unlock object to show.
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::Flag, Common::ActionState::End, unlock.ItemInteractivedFlag));
        if (!unlock.ItemInteractivedSound.empty())
            if (auto* audio = Vix::VixAudioManager::I())
                audio->Sound().PlayOneShot(unlock.ItemInteractivedSound, -1);
    }
    if (!IsPassPuzzleCondition()) return;
    Switch(true);
    ItemPickupListener* listener = m_itemsPickupListener.get();
    if (!listener || !listener->HasAny()) {
        PuzzleEnd();
        return;
    }
    // The targets stay open while pick-ups are pending, so another item use can pass the check
    // again. The flag keeps that from adding a second subscription, which would end the puzzle
    // twice.
    if (!m_waitingForPickups) {
        m_waitingForPickups = true;
        listener->OnItemAllPicked.Add(
            Engine::Callback<>::Bind<&PuzzleMultiItemInteraction::OnAllPicked>(this));
    }
}

void PuzzleMultiItemInteraction::OnAllPicked() {
    PuzzleEnd();
}

void PuzzleMultiItemInteraction::HandleItemInteractiveFailed(const std::string&) {
    const PuzzleInfo* info = selfInfo();
    // The manager's state is tested before I() is called, so a failed drop while the UI is not up
    // yet or already gone just shows no text. The text is not waited for.
    if (!info || !UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return;
    UI::UIManager::I()->ShowText(info->osData.Current_Failure, UI::LayerType::Lower, true, nullptr).Forget();
}

Engine::Task<void> PuzzleMultiItemInteraction::OnBackStart() {
    SetItemInteractivable(false);  // as the single-item puzzle: nothing takes drops while leaving
    RemoveTargetHandlers();
    co_await PuzzleBase::OnBackStart();
}

// Both roads to completion, with and without pick-ups, meet here, so the targets are closed before
// Complete in either case.
void PuzzleMultiItemInteraction::PuzzleEnd() {
    SetItemInteractivable(false);
    Complete();
}

void PuzzleMultiItemInteraction::UnlockData::Reflect(Engine::TypeBuilder<UnlockData>& t) {
    t.Field("ItemKey", &UnlockData::ItemKey);
    t.Field("UnlockObj", &UnlockData::UnlockObj);
    t.Field("ItemInteractivedSound", &UnlockData::ItemInteractivedSound);
    t.Field("ItemInteractivedFlag", &UnlockData::ItemInteractivedFlag);
}

void PuzzleMultiItemInteraction::Reflect(Engine::TypeBuilder<PuzzleMultiItemInteraction>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_itemInteractivable", &PuzzleMultiItemInteraction::m_itemInteractivable);
    t.Field("m_before", &PuzzleMultiItemInteraction::m_before);
    t.Field("m_after", &PuzzleMultiItemInteraction::m_after);
    t.Field("m_unlockList", &PuzzleMultiItemInteraction::m_unlockList);
    t.Field("m_itemsPickupListener", &PuzzleMultiItemInteraction::m_itemsPickupListener);
}

}  // namespace Tarn::Puzzles
