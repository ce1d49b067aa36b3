#pragma once
// The camping box's switch lock: the d-pad only selects; the switches are clicked, and their
// positions are mirrored to the puzzle-state rows the panorama's box shows.
#include "game/Puzzles/Lock/SlotLockHandler.h"

namespace Tarn::Puzzles {

class PuzzleCampingLock : public SlotLockHandler {
public:
    SlotPuzzleType slotType() const override;

    static void Reflect(Engine::TypeBuilder<PuzzleCampingLock>& t);
};

}  // namespace Tarn::Puzzles
