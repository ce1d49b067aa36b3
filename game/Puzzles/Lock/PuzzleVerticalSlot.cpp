/*
 * Registers the column lock as a component and picks its behaviour by returning Vertical from
 * slotType; the rest comes from SlotLockHandler.
 */
#include "game/Puzzles/Lock/PuzzleVerticalSlot.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleVerticalSlot> kPuzzleVerticalSlotComponent;
}

SlotPuzzleType PuzzleVerticalSlot::slotType() const {
    return SlotPuzzleType::Vertical;
}

void PuzzleVerticalSlot::Reflect(Engine::TypeBuilder<PuzzleVerticalSlot>& t) {
    t.Base<SlotLockHandler>();
}

}  // namespace Tarn::Puzzles
