#include "game/Puzzles/Lock/PuzzleHorizontalSlot.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleHorizontalSlot> kPuzzleHorizontalSlotComponent;
}

void PuzzleHorizontalSlot::Reflect(Engine::TypeBuilder<PuzzleHorizontalSlot>& t) {
    t.Base<SlotLockHandler>();
}

}  // namespace Tarn::Puzzles
