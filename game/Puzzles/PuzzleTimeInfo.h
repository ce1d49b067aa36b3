#pragma once
// The waits (game seconds) before a puzzle reports its end or its pending exit.
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

struct PuzzleTimeInfo {
    float Exit_Auto = 0;
    float Exit_Click = 0;

    static void Reflect(Engine::TypeBuilder<PuzzleTimeInfo>& t);
};

}  // namespace Tarn::Puzzles
