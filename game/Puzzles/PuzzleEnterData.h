#pragma once
// How a puzzle may be left, per state in which it is entered.
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/PuzzleEnterType.h"

namespace Tarn::Puzzles {

struct PuzzleEnterData {
    PuzzleEnterType Before = PuzzleEnterType::NoEntry;
    PuzzleEnterType Current = PuzzleEnterType::Hidden;
    PuzzleEnterType After = PuzzleEnterType::NoEntry;

    static void Reflect(Engine::TypeBuilder<PuzzleEnterData>& t);
};

}  // namespace Tarn::Puzzles
