/*
 * Registers the camping box's lock as a component and picks its behaviour by returning
 * CampingBoxSP from slotType; the rest comes from SlotLockHandler.
 */
#include "game/Puzzles/Lock/PuzzleCampingLock.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleCampingLock> kPuzzleCampingLockComponent;
}

SlotPuzzleType PuzzleCampingLock::slotType() const {
    return SlotPuzzleType::CampingBoxSP;
}

void PuzzleCampingLock::Reflect(Engine::TypeBuilder<PuzzleCampingLock>& t) {
    t.Base<SlotLockHandler>();
}

}  // namespace Tarn::Puzzles
