/*
 * Chooses the picture once, on entry, from m_enterState; subclasses switch it later through the
 * same Set methods, which all go through Show. PuzzleEnd closes the puzzle.
 */
#include "game/Puzzles/Common/StatefulPuzzle.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<StatefulPuzzle> kStatefulPuzzleComponent;
}

void StatefulPuzzle::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    switch (m_enterState) {
        case PuzzleState::Before:
            SetBeforePuzzle();
            break;
        case PuzzleState::Current:
            SetCurrentPuzzle();
            break;
        case PuzzleState::After:
            SetAfterPuzzle();
            break;
        // Other states leave the objects as the scene has them.
        default:
            break;
    }
}

void StatefulPuzzle::Show(const Engine::Ref<Engine::GameObject>& shown) {
    // Members are compared by address, so Show expects one of these three fields itself, not a
    // copy. The chosen object is thus never switched off on the way.
    for (const auto* other : {&m_before, &m_current, &m_after})
        if (other != &shown)
            if (Engine::GameObject* go = other->get()) go->SetActive(false);
    if (Engine::GameObject* go = shown.get()) go->SetActive(true);
}

// Listeners of onPuzzleEnd run before Complete, with no suspension between them.
Engine::Task<void> StatefulPuzzle::PuzzleEnd() {
    onPuzzleEnd.Invoke();
    enabledBackFunction = true;
    Complete();
    co_return;
}

void StatefulPuzzle::Reflect(Engine::TypeBuilder<StatefulPuzzle>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_before", &StatefulPuzzle::m_before);
    t.Field("m_current", &StatefulPuzzle::m_current);
    t.Field("m_after", &StatefulPuzzle::m_after);
    t.Field("onPuzzleEnd", &StatefulPuzzle::onPuzzleEnd);
}

}  // namespace Tarn::Puzzles
