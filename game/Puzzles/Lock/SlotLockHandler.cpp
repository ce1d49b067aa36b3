/*
 * Runs a lock from set-up to completion. Init hooks the groups of m_slots and builds their d-pad
 * targets; the state methods then stop or start the groups. A group's CheckAnswerEvent leads to
 * CheckAnswer, which starts SlotEnd once all slots are right, and SlotEnd locks them, waits and
 * completes the puzzle or leaves that to the item pickup. m_isSlotEnd, set there and not cleared
 * in this class, shuts out later checks and d-pad input.
 */
#include "game/Puzzles/Lock/SlotLockHandler.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/reflection/Registration.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Lock/SlotGroupBase.h"
#include "game/Puzzles/Lock/SlotLockGamepadHandler.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<SlotLockHandler> kSlotLockHandlerComponent;
}

SlotLockHandler::SlotLockHandler() : m_gamepadHandler(std::make_unique<SlotLockGamepadHandler>()) {}
SlotLockHandler::~SlotLockHandler() = default;

void SlotLockHandler::Init() {
    StatefulPuzzle::Init();
    for (const auto& slot : m_slots) {
        SlotGroupBase* s = slot.get();
        if (!s) continue;
        s->CheckAnswerEvent.Add(Engine::Callback<>::Bind<&SlotLockHandler::CheckAnswer>(this));
        s->OnClickEvent.Add(Engine::Callback<>::Bind<&SlotLockHandler::OnClick>(this));
    }
    m_gamepadHandler->Init(this, m_slots, slotType());
}

void SlotLockHandler::BeforePuzzle() {
    for (const auto& slot : m_slots)
        if (SlotGroupBase* s = slot.get()) s->SlotStop();
}

void SlotLockHandler::CurrentPuzzle() {
    for (const auto& slot : m_slots)
        if (SlotGroupBase* s = slot.get()) s->SlotStart();
    // Raised after the loop, so listeners find the groups already playable.
    m_currentPuzzleEvent.Invoke();
}

void SlotLockHandler::AfterPuzzle() {
    for (const auto& slot : m_afterSlots) {
        SlotGroupBase* s = slot.get();
        if (!s) continue;
        // Hooked once, so a step plays its sound once however often the lock is entered.
        if (!m_afterSlotsHooked)
            s->OnClickEvent.Add(Engine::Callback<>::Bind<&SlotLockHandler::OnClick>(this));
        s->SlotStart();
    }
    // Raised only after the loop, so that every slot present in the first pass gets its hook.
    m_afterSlotsHooked = true;
    m_gamepadHandler->Dispose();
    // From here the d-pad works on m_afterSlots, and the targets built for m_slots go with the old
    // handler. A pointer taken earlier from gamepadHandler() dangles after this line and must be
    // fetched again.
    m_gamepadHandler = std::make_unique<SlotLockGamepadHandler>();
    m_gamepadHandler->Init(this, m_afterSlots, slotType());
    m_afterPuzzleEvent.Invoke();
}

void SlotLockHandler::OnTransitionEnd() {
    StatefulPuzzle::OnTransitionEnd();
    m_gamepadHandler->MoveToSelecting();
}

void SlotLockHandler::OnClick() {
    PuzzleSoundExt::PlayOneShot(m_rotateSound);
}

void SlotLockHandler::CheckAnswer() {
    // Only a lock played in its Current state can open, and only once.
    if (m_isSlotEnd || m_enterState != PuzzleState::Current) return;
    for (const auto& slot : m_slots) {
        SlotGroupBase* s = slot.get();
        // A reference that resolves to nothing counts as a wrong answer here, although the other
        // loops just skip it.
        if (!s || !s->IsCorrect()) return;
    }
    SlotEnd().Forget();
}

Engine::Task<void> SlotLockHandler::SlotEnd() {
    // Set before anything is raised or awaited, so a check that arrives during the delay cannot
    // start a second ending.
    m_isSlotEnd = true;
    displayBackButton = false;
    enabledBackFunction = false;
    PuzzleSoundExt::PlayOneShot(m_unlockSound);
    for (const auto& slot : m_slots) {
        if (SlotGroupBase* s = slot.get()) {
            // Unlike SlotStop this leaves m_isTweening alone, so a step still in progress keeps
            // its own mark.
            s->m_isLocked = true;
            s->SetHighlight(false);
        }
    }
    m_slotEndEvent.Invoke();
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    co_await Engine::Delay(slotEndDelayTime);
    // With isAutoEnd off, completion waits for the listener's OnItemAllPicked. Without a listener
    // either, SlotEnd finishes without completing, and a call such as GetAllItems has to do it.
    if (isAutoEnd)
        Complete();
    else if (ItemPickupListener* listener = itemListener.get())
        listener->OnItemAllPicked.Add(Engine::Callback<>::Bind<&SlotLockHandler::CompleteOnPickup>(this));
}

void SlotLockHandler::GetAllItems() {
    Complete();
}

void SlotLockHandler::OnDPad(Engine::Vector2 vec) {
    // Only SlotEnd sets this flag, so a lock entered already solved still passes input on to
    // m_afterSlots.
    if (m_isSlotEnd) return;
    m_gamepadHandler->OnDPad(vec.x, vec.y);
}

void SlotLockHandler::OnDestroy() {
    m_gamepadHandler->Dispose();
}

void SlotLockHandler::Reflect(Engine::TypeBuilder<SlotLockHandler>& t) {
    t.Base<StatefulPuzzle>();
    // Names SlotEnd itself as the operation, so running it this way bypasses the state and answer
    // tests in CheckAnswer.
    t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("SlotEnd", &SlotLockHandler::SlotEnd)}});
    t.Field("m_slotEndEvent", &SlotLockHandler::m_slotEndEvent);
    t.Field("m_zoomOutEvent", &SlotLockHandler::m_zoomOutEvent);
    t.Field("m_currentPuzzleEvent", &SlotLockHandler::m_currentPuzzleEvent);
    t.Field("m_afterPuzzleEvent", &SlotLockHandler::m_afterPuzzleEvent);
    t.Field("m_unlockSound", &SlotLockHandler::m_unlockSound);
    t.Field("m_rotateSound", &SlotLockHandler::m_rotateSound);
    t.Field("m_slots", &SlotLockHandler::m_slots);
    t.Field("m_afterSlots", &SlotLockHandler::m_afterSlots);
    t.Field("itemListener", &SlotLockHandler::itemListener);
    t.Field("isAutoEnd", &SlotLockHandler::isAutoEnd);
    t.Field("slotEndDelayTime", &SlotLockHandler::slotEndDelayTime);
    t.Method("TriggerZoomOut", &SlotLockHandler::TriggerZoomOut);
    t.Method("TriggerPuzzleEnd", &SlotLockHandler::TriggerPuzzleEnd);
    t.Method("GetAllItems", &SlotLockHandler::GetAllItems);
}

}  // namespace Tarn::Puzzles
