/*
 * Turns puzzle actions from the event bus into calls of the virtual PuzzleActive. Start registers
 * the listener, OnAction filters by type and key, and OnDestroy takes the listener off again.
 */
#include "game/Puzzles/Common/PuzzleActivateBase.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleActivateBase> kPuzzleActivateBaseComponent;
}

void PuzzleActivateBase::Start() {
    // Guards against a second registration if Start is called again.
    if (m_listening) return;
    m_listening = true;
    Utilities::DomainEvents::Register<&PuzzleActivateBase::OnAction>(this);
}

void PuzzleActivateBase::OnDestroy() {
    // An object destroyed before Start has nothing to unregister.
    if (m_listening) Utilities::DomainEvents::Unregister<&PuzzleActivateBase::OnAction>(this);
    m_listening = false;
}

void PuzzleActivateBase::OnAction(const std::shared_ptr<Common::ActionEvent>& action) {
    // The listener stays registered while the component is disabled, so the test is made per
    // event; actions that arrive meanwhile are dropped, not replayed.
    if (!action || !enabled() || !gameObject()->activeInHierarchy()) return;
    if (action->Type != Common::ActionType::Puzzle || action->Value != m_puzzleKey) return;
    // States other than Start and End are ignored.
    if (action->State == Common::ActionState::End)
        PuzzleActive(false);
    else if (action->State == Common::ActionState::Start)
        PuzzleActive(true);
}

void PuzzleActivateBase::Reflect(Engine::TypeBuilder<PuzzleActivateBase>& t) {
    t.Field("m_puzzleKey", &PuzzleActivateBase::m_puzzleKey);
}

}  // namespace Tarn::Puzzles
