#pragma once
// The astrolabe's rules without a scene: where a released dial snaps, which result that slot
// reads, and what an answer does with a (month, date) pair.
#include <string>

#include "engine/reflection/EnumInfo.h"
#include "game/Puzzles/PuzzleState.h"

namespace Tarn::Puzzles {

struct AstrolabeSnap {
    int slot = 0;
    float targetDegree = 0;
};

// The slot of the dial's rotation (degrees in [0, 360)) among `partition` positions and the
// angle it snaps to. Within 1 degree past a slot it stays there; past half a step it goes on to
// the next (which may be 360, the same place as 0); exactly half a step keeps the lower slot
// and snaps to it, so the dial shows what its result says. A partition below 1 counts as 1.
AstrolabeSnap SnapDegree(float rotationZ, int partition);
// The result a slot reads: 1 .. partition, the full turn wrapping to 1.
int SnapResult(int slot, int partition);

enum class BlockPuzzleType { None = 0, After = 1, NonAfter = 2 };

// What an answer does for a pair of results.
enum class AstrolabeOutcome {
    Blocked,  // its blocking puzzle holds it: the flag is left as it is
    Matched,  // flag on
    Missed,   // flag off
};

AstrolabeOutcome EvaluateAstrolabeAnswer(int month, int date, int curMonth, int curDate,
                                         BlockPuzzleType block, PuzzleState blockedState);

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::BlockPuzzleType> {
    using enum Tarn::Puzzles::BlockPuzzleType;
    static constexpr EnumEntry<Tarn::Puzzles::BlockPuzzleType> entries[] = {
        {"None", None}, {"After", After}, {"NonAfter", NonAfter}};
};
}  // namespace Engine
