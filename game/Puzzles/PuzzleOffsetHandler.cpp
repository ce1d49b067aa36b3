/*
 * Picks a puzzle's world offset from its type, stepping the stored index only for Normal puzzles.
 */
#include "game/Puzzles/PuzzleOffsetHandler.h"

#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

Engine::Vector3 PuzzleOffsetHandler::GetOffset(const PuzzleBase& puzzle) {
    switch (puzzle.puzzleTypeNew()) {
        case PuzzleType::Normal: {
            Engine::Vector2 v = k_normalPuzzleOffset[static_cast<size_t>(m_offsetIndex)];
            // The index runs 0, 1, 0, so three calls give (1000, -1000), (1200, -1200), then
            // (1000, -1000) again.
            m_offsetIndex = (m_offsetIndex + 1) % static_cast<int>(k_normalPuzzleOffset.size());
            return {v.x, v.y, 0};
        }
        case PuzzleType::No_Background:
        case PuzzleType::UI_Puzzle:
            return {k_popupPuzzleOffset.x, k_popupPuzzleOffset.y, 0};
        default:
            return {0, 0, 0};
    }
}

}  // namespace Tarn::Puzzles
