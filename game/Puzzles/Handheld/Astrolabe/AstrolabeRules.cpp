/*
 * Works out the dial rules as plain functions that keep no state: an angle gives a slot, a slot
 * gives a result, and two results give an outcome.
 */
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeRules.h"

#include <algorithm>
#include <cmath>

namespace Tarn::Puzzles {

namespace {
constexpr float k_degreeEplision = 1.0f;
}

AstrolabeSnap SnapDegree(float rotationZ, int partition) {
    partition = std::max(partition, 1);
    const float step = 360.0f / static_cast<float>(partition);
    AstrolabeSnap snap;
    snap.slot = static_cast<int>(std::floor(rotationZ / step));
    const float r = std::fmod(rotationZ, step);
    // With 12 positions, 44 degrees stays on slot 1 and 46 goes to slot 2. The 1 degree test only
    // matters above 180 positions, where half a step is smaller than that.
    if (r >= k_degreeEplision && r > step / 2) snap.slot += 1;
    snap.targetDegree = step * static_cast<float>(snap.slot);
    return snap;
}

int SnapResult(int slot, int partition) {
    partition = std::max(partition, 1);
    // The second modulo keeps negative slots in range: of 12 positions, slot 12 reads 1 and slot
    // -1 reads 12.
    return ((slot % partition) + partition) % partition + 1;
}

AstrolabeOutcome EvaluateAstrolabeAnswer(int month, int date, int curMonth, int curDate,
                                         BlockPuzzleType block, PuzzleState blockedState) {
    if (block == BlockPuzzleType::After && blockedState == PuzzleState::After)
        return AstrolabeOutcome::Blocked;
    if (block == BlockPuzzleType::NonAfter && blockedState != PuzzleState::After)
        return AstrolabeOutcome::Blocked;
    return month == curMonth && date == curDate ? AstrolabeOutcome::Matched : AstrolabeOutcome::Missed;
}

}  // namespace Tarn::Puzzles
