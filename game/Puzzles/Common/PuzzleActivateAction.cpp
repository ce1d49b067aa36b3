/*
 * Forwards the start and end reported by the base class to two optional callbacks.
 */
#include "game/Puzzles/Common/PuzzleActivateAction.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleActivateAction> kPuzzleActivateActionComponent;
}

void PuzzleActivateAction::PuzzleActive(bool isStart) {
    const std::function<void()>& action = isStart ? EnableAction : DisableAction;
    // Either callback may be left unset; calling an empty std::function would throw.
    if (action) action();
}

void PuzzleActivateAction::Reflect(Engine::TypeBuilder<PuzzleActivateAction>& t) {
    t.Base<PuzzleActivateBase>();
}

}  // namespace Tarn::Puzzles
