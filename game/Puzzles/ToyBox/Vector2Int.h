#pragma once
// A cell of a box grid: x to the right, y downward.
#include <cstdlib>
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::ToyBox {

struct Vector2Int {
    int x = 0;
    int y = 0;

    friend bool operator==(Vector2Int, Vector2Int) = default;
    Vector2Int Abs() const { return {std::abs(x), std::abs(y)}; }
    // "(x, y)", as the pad's log lines write a cell.
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

    static void Reflect(Engine::TypeBuilder<Vector2Int>& t) {
        t.Field("x", &Vector2Int::x);
        t.Field("y", &Vector2Int::y);
    }
};

}  // namespace Tarn::Puzzles::ToyBox
