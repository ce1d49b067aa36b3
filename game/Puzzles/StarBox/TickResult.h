#pragma once
// What one tick did: every single-cell move in the order it happened (a piece that fell three
// cells is listed three times), and the team of the line it completed, if any.
#include <vector>

#include "game/Puzzles/StarBox/NodeType.h"
#include "game/Puzzles/StarBox/Vector2Int.h"

namespace Tarn::Puzzles::StarBox {

struct TickResult {
    NodeType winningNodeType = NodeType::Unknown;
    std::vector<Vector2Int> moveFromPos;
    std::vector<Vector2Int> moveTowordPos;
};

}  // namespace Tarn::Puzzles::StarBox
