#pragma once
// One date the astrolabe knows: set to it, the dials turn its flag on; set to anything else,
// off; a blocking puzzle in the named state leaves the flag alone.
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeRules.h"

namespace Tarn::Puzzles {

struct AstrolabeAnswer {
    int month = 1;
    int date = 1;
    std::string exposedFlag;
    BlockPuzzleType blockIfPuzzle = BlockPuzzleType::None;
    std::string blockedPuzzleKey;

    bool IsBlockByPuzzle() const { return blockIfPuzzle != BlockPuzzleType::None; }
    bool IsSameDay(int curMonth, int curDate) const { return month == curMonth && date == curDate; }
    // Turns the flag on or off through the flow unless blocked; true for a match.
    bool CheckAnswer(int curMonth, int curDate) const;
    void UpdateAnswer(bool sameDay) const;
    void SetFlagCompleted() const;
    void SetFlagIncomplete() const;

    static void Reflect(Engine::TypeBuilder<AstrolabeAnswer>& t);
};

}  // namespace Tarn::Puzzles
