#pragma once
// A row of wheels: the d-pad selects on x and rolls on -y (down rolls forward).
#include "game/Puzzles/Lock/SlotLockHandler.h"

namespace Tarn::Puzzles {

class PuzzleHorizontalSlot : public SlotLockHandler {
public:
    SlotPuzzleType slotType() const override;

    static void Reflect(Engine::TypeBuilder<PuzzleHorizontalSlot>& t);
};

}  // namespace Tarn::Puzzles
