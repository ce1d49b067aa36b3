/*
 * Sums the squared length of drag and right-stick rotation and asks for completion once the sum
 * passes the target. Init subscribes both handlers, each handler feeds Add, and completion or
 * destruction unsubscribes them through one guarded path.
 */
#include "game/Puzzles/Tutorial/PuzzleTutorialDrag.h"

#include "game/Input/DomainEvents/DragEvent.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
// The rotation-event overload of OnRightStick, the one the domain events bind.
constexpr void (PuzzleTutorialDrag::*kOnRightStickEvent)(const Inputs::RightStickEvent&) =
    &PuzzleTutorialDrag::OnRightStick;
}  // namespace

void PuzzleTutorialDrag::Reflect(Engine::TypeBuilder<PuzzleTutorialDrag>& t) {
    t.Base<PuzzleBase>();
    t.Field("targetDragDelta", &PuzzleTutorialDrag::targetDragDelta);
}

void PuzzleTutorialDrag::Init() {
    PuzzleBase::Init();
    // A repeated Init keeps the one pair of subscriptions, and the running sum carries on.
    if (m_registered) return;
    m_registered = true;
    Utilities::DomainEvents::Register<&PuzzleTutorialDrag::OnDrag>(this);
    Utilities::DomainEvents::Register<kOnRightStickEvent>(this);
}

Engine::Task<void> PuzzleTutorialDrag::OnCompleted() {
    Unregister();
    co_return;
}

void PuzzleTutorialDrag::OnDestroy() {
    Unregister();
}

void PuzzleTutorialDrag::Unregister() {
    // OnCompleted and OnDestroy both lead here; whichever comes second finds the flag clear and
    // returns.
    if (!m_registered) return;
    m_registered = false;
    Utilities::DomainEvents::Unregister<&PuzzleTutorialDrag::OnDrag>(this);
    Utilities::DomainEvents::Unregister<kOnRightStickEvent>(this);
}

void PuzzleTutorialDrag::OnDrag(const Inputs::DragEvent& e) {
    Add(e.RotationDelta.sqrMagnitude());
}

void PuzzleTutorialDrag::OnRightStick(const Inputs::RightStickEvent& e) {
    Add(e.RotationDelta.sqrMagnitude());
}

// The test is strict: with the default target of 10, squared lengths 4, 4 and 2 reach 10 without
// completing. One delta of length 4 adds 16 and passes at once.
void PuzzleTutorialDrag::Add(float squaredLength) {
    m_dragDeltaSum += squaredLength;
    // Every event past the target asks again: the flow completes an action once.
    if (targetDragDelta < m_dragDeltaSum) Complete();
}

}  // namespace Tarn::Puzzles
