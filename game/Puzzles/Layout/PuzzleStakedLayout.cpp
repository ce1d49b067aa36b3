/*
 * Passes each puzzle state on to the slots and switches the before, current and after objects to
 * match. Init subscribes to the slots' events; a corrected slot leads to a test of all slots,
 * after which the puzzle ends at once or waits for the remaining pickups. PuzzleEnd is the shared
 * exit: it frees the back lock, moves the slots to their after state and calls the virtual
 * Complete.
 */
#include "game/Puzzles/Layout/PuzzleStakedLayout.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleDragLock.h"
#include "game/Puzzles/Common/PuzzleStateControl.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/Layout/StakedLayoutSlot.h"
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"

namespace Tarn::Puzzles {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
    if (Engine::GameObject* go = ref.get()) go->SetActive(active);
}
}  // namespace

void PuzzleStakedLayout::Init() {
    const PuzzleInfo* info = selfInfo();
    // Without puzzle info the slots start from default saved data.
    const PuzzleOSData osData = info ? info->osData : PuzzleOSData{};
    for (auto& ref : m_slots) {
        StakedLayoutSlot* slot = ref.get();
        if (!slot) continue;
        slot->Init(osData);
        slot->OnCorrect.Add(Engine::Callback<>::Bind<&PuzzleStakedLayout::OnSlotCorrected>(this));
        slot->OnItemBeginDragEvent.Add(
            Engine::Callback<>::Bind<&PuzzleStakedLayout::HandleItemBeginDragEvent>(this));
        slot->OnItemEndDragEvent.Add(
            Engine::Callback<>::Bind<&PuzzleStakedLayout::HandleItemEndDragEvent>(this));
    }
    // The base comes last, so the slots are initialised and subscribed before it does its work.
    PuzzleBase::Init();
}

void PuzzleStakedLayout::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    // Entering in Before or Current shows the before object at this point; CurrentPuzzle replaces
    // it later if there is a current object.
    const bool after = m_enterState == PuzzleState::After;
    SetActive(m_before, !after);
    SetActive(m_after, after);
    for (PuzzleStateControl* control : gameObject()->GetComponentsInChildren<PuzzleStateControl>(true))
        control->UpdateState();
}

void PuzzleStakedLayout::BeforePuzzle() {
    SetActive(m_before, true);
    SetActive(m_after, false);
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->BeforePuzzle();
}

Engine::Task<void> PuzzleStakedLayout::OnBackStart() {
    // The slots stop taking items and moves at once; entering in Current switches them on again.
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->Disable();
    co_await PuzzleBase::OnBackStart();
}

void PuzzleStakedLayout::CurrentPuzzle() {
    // The current object is optional. Without it the before object is left as it is, so the view
    // does not go empty.
    if (m_current) {
        SetActive(m_current, true);
        SetActive(m_before, false);
    }
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->CurrentPuzzle();
}

void PuzzleStakedLayout::AfterPuzzle() {
    SetActive(m_after, true);
    SetActive(m_before, false);
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->AfterPuzzle();
}

void PuzzleStakedLayout::HandleItemBeginDragEvent() {
    // Each live slot starts detecting, not just the one the item came from, because the item may
    // be dropped on another.
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->EnableDetection();
}

void PuzzleStakedLayout::HandleItemEndDragEvent() {
    PuzzleDragLock::SetBackLocked(false);
}

void PuzzleStakedLayout::OnSlotCorrected() {
    if (!IsPassPuzzleCondition()) return;
    ItemPickupListener* listener = m_itemsPickupListener.get();
    // All slots are right, but items may still be waiting to be picked up. The puzzle ends now
    // only if there is no listener or it has nothing left.
    if (!listener || !listener->HasAny()) {
        PuzzleEnd();
        return;
    }
    // A slot can report correct again during the wait; the flag keeps the end handler from being
    // added twice.
    if (!m_waitingForPickups) {
        m_waitingForPickups = true;
        listener->OnItemAllPicked.Add(Engine::Callback<>::Bind<&PuzzleStakedLayout::OnItemAllPicked>(this));
    }
}

void PuzzleStakedLayout::OnItemAllPicked() {
    PuzzleEnd();
}

bool PuzzleStakedLayout::IsPassPuzzleCondition() const {
    for (const auto& ref : m_slots) {
        const StakedLayoutSlot* slot = ref.get();
        // A slot with an empty CurrectItemKey demands nothing and cannot block the pass. With keys
        // "", "cup" and "plate", where only "cup" is corrected, "plate" makes the result false.
        if (slot && !slot->CurrectItemKey.empty() && !slot->IsCorrected) return false;
    }
    return true;
}

void PuzzleStakedLayout::PuzzleEnd() {
    // The end can also come from the skip operation registered in Reflect, without a drag end
    // event, so the back lock is cleared here too.
    PuzzleDragLock::SetBackLocked(false);
    for (auto& ref : m_slots)
        if (StakedLayoutSlot* slot = ref.get()) slot->AfterPuzzle();
    // An override may finish later, as PuzzleSetupMeal does after its one second delay; the slots
    // are already in their after state during that time.
    Complete();
}

void PuzzleStakedLayout::SetBackButton(bool shown) {
    // Both flags change together, so a hidden button does not leave the back function enabled.
    displayBackButton = shown;
    enabledBackFunction = shown;
}

void PuzzleStakedLayout::Reflect(Engine::TypeBuilder<PuzzleStakedLayout>& t) {
    t.Base<PuzzleBase>();
    t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("PuzzleEnd", &PuzzleStakedLayout::PuzzleEnd)}});
    t.Field("m_before", &PuzzleStakedLayout::m_before);
    t.Field("m_current", &PuzzleStakedLayout::m_current);
    t.Field("m_after", &PuzzleStakedLayout::m_after);
    t.Field("m_itemsPickupListener", &PuzzleStakedLayout::m_itemsPickupListener);
    t.Field("m_slots", &PuzzleStakedLayout::m_slots);
}

// The staked layout's parts are named only by content; they register here.
namespace {
const Engine::RegisterComponent<PuzzleStakedLayout> kPuzzleStakedLayoutComponent;
const Engine::RegisterComponent<StakedLayoutSlot> kStakedLayoutSlotComponent;
const Engine::RegisterComponent<StakedLayoutSlotItem> kStakedLayoutSlotItemComponent;
}  // namespace

}  // namespace Tarn::Puzzles
