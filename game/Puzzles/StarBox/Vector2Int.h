#pragma once
// A cell address (x the column, y the row) or a whole-number direction on the board.
namespace Tarn::Puzzles::StarBox {

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

}  // namespace Tarn::Puzzles::StarBox
