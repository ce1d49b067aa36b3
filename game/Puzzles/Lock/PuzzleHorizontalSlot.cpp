/*
 * Registers the row lock as a component and picks its behaviour by returning Horizontal from
 * slotType; the rest comes from SlotLockHandler.
 */
#include "game/Puzzles/Lock/PuzzleHorizontalSlot.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleHorizontalSlot> kPuzzleHorizontalSlotComponent;
}

SlotPuzzleType PuzzleHorizontalSlot::slotType() const {
    return SlotPuzzleType::Horizontal;
}

void PuzzleHorizontalSlot::Reflect(Engine::TypeBuilder<PuzzleHorizontalSlot>& t) {
    t.Base<SlotLockHandler>();
}

}  // namespace Tarn::Puzzles
