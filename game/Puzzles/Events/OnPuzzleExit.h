#pragma once
// A completed puzzle exited (after its completion hook).
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Puzzles {

struct OnPuzzleExit {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string PuzzleKey{};
};

}  // namespace Tarn::Puzzles
