#pragma once
// A column of wheels: the d-pad selects on y and rolls on x (right rolls forward).
#include "game/Puzzles/Lock/SlotLockHandler.h"

namespace Tarn::Puzzles {

class PuzzleVerticalSlot : public SlotLockHandler {
public:
    SlotPuzzleType slotType() const override;

    static void Reflect(Engine::TypeBuilder<PuzzleVerticalSlot>& t);
};

}  // namespace Tarn::Puzzles
