#pragma once
// Where a puzzle is placed, far from the world origin: successive normal puzzles alternate
// between two places (so a puzzle handing over to the next never overlaps it), popups have
// their own. The index lives as long as the process.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Tarn::Puzzles {

class PuzzleBase;

class PuzzleOffsetHandler {
public:
    static constexpr std::array<Engine::Vector2, 2> k_normalPuzzleOffset{Engine::Vector2{1000, -1000},
                                                                         Engine::Vector2{1200, -1200}};
    static constexpr Engine::Vector2 k_popupPuzzleOffset{800, -800};

    // Normal: the next of the alternating offsets; No_Background, UI_Puzzle: the popup offset;
    // anything else: zero.
    Engine::Vector3 GetOffset(const PuzzleBase& puzzle);
    int offsetIndex() const { return m_offsetIndex; }

private:
    int m_offsetIndex = 0;
};

}  // namespace Tarn::Puzzles
