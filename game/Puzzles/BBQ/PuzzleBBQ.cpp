/*
 * Runs the barbecue puzzle around its draggable piece. Init subscribes to the piece's goal,
 * OnTransitionEnd readies the piece once the puzzle is entered as the current one, and reaching
 * the goal leads to FinalStep. Using an item is tracked separately and turns item interaction off.
 */
#include "game/Puzzles/BBQ/PuzzleBBQ.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/BBQ/PuzzleBBQDraggable.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleBBQ> kPuzzleBBQComponent;
}

void PuzzleBBQ::Init() {
    PuzzleItemInteraction::Init();
    if (PuzzleBBQDraggable* piece = bbqDraggable.get())
        piece->goalObservable().Subscribe([this](bool) { FinalStep(); }).AddTo(this);
    else
        Engine::Debug::LogError("[BBQ] " + Key() + " has no piece to drag", this);
}

void PuzzleBBQ::CurrentPuzzle() {
    PuzzleItemInteraction::CurrentPuzzle();
    // Comes after the base call so that this setting has the last word; once an item was used, it
    // stays off.
    SetItemInteractivable(!m_itemInteracted);
}

void PuzzleBBQ::OnTransitionEnd() {
    PuzzleItemInteraction::OnTransitionEnd();
    // Entering in any other state leaves the piece uninitialised, and it then ignores presses.
    if (m_enterState != PuzzleState::Current) return;
    if (PuzzleBBQDraggable* piece = bbqDraggable.get()) piece->Initialize();
}

void PuzzleBBQ::HandleItemInteractived(const std::string& itemKey) {
    PuzzleItemInteraction::HandleItemInteractived(itemKey);
    // An empty key means no item was used, so neither the flag nor the event follows.
    if (itemKey.empty()) return;
    m_itemInteracted = true;
    onItemInteracted.Invoke();
    Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Puzzle_bbqKey, true);
}

void PuzzleBBQ::FinalStep() {
    // Counted rather than flagged, since FinalStep is also registered as a method and can run
    // apart from the goal.
    ++m_finalSteps;
    enabledBackFunction = false;
    if (PuzzleBBQDraggable* piece = bbqDraggable.get()) piece->gameObject()->SetActive(false);
    animatorTrigger.PlaySingle();
    ShowOS_FinalStep();
    Engine::Debug::Log("[BBQ] " + Key() + " final step");
    onFinalStep.Invoke();
}

Engine::Task<void> PuzzleBBQ::OnBackStart() {
    // Lets go first, so the cursor and grab visuals are restored before the base starts leaving.
    if (PuzzleBBQDraggable* piece = bbqDraggable.get()) piece->Release();
    co_await PuzzleItemInteraction::OnBackStart();
}

UI::CursorTarget PuzzleBBQ::GetCursorTarget(Engine::GameObject*) {
    PuzzleBBQDraggable* piece = bbqDraggable.get();
    return piece && piece->isPress() ? UI::CursorTarget::Hide : UI::CursorTarget::Unknown;
}

void PuzzleBBQ::Reflect(Engine::TypeBuilder<PuzzleBBQ>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("bbqDraggable", &PuzzleBBQ::bbqDraggable);
    t.Field("animatorTrigger", &PuzzleBBQ::animatorTrigger);
    t.Field("itemListener", &PuzzleBBQ::itemListener);
    t.Field("onItemInteracted", &PuzzleBBQ::onItemInteracted);
    t.Field("onFinalStep", &PuzzleBBQ::onFinalStep);
    t.Method("FinalStep", &PuzzleBBQ::FinalStep);
}

}  // namespace Tarn::Puzzles
