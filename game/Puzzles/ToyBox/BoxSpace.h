#pragma once
// Where a box lies on its grid: the cell of its top-left corner and its size in cells.
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/ToyBox/Vector2Int.h"

namespace Tarn::Puzzles::ToyBox {

struct BoxSpace {
    Vector2Int Point;
    int Width = 1;
    int Height = 1;

    static void Reflect(Engine::TypeBuilder<BoxSpace>& t);
};

}  // namespace Tarn::Puzzles::ToyBox
