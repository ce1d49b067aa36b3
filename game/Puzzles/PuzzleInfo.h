#pragma once
// A puzzle, looked up by "Puzzle/<group>/<target>".
// Minimal for now: the key fields and the puzzle type; the puzzle work adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Puzzles/PuzzleType.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Puzzles {

class PuzzleInfo : public Settings::InfoBase {
public:
    PuzzleInfo() : InfoBase(Settings::BaseType::Puzzle) {}

    PuzzleType puzzleType = PuzzleType::Normal;

    static void Reflect(Engine::TypeBuilder<PuzzleInfo>& t);
};

}  // namespace Tarn::Puzzles
