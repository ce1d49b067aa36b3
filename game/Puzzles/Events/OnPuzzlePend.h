#pragma once
// A puzzle was left unsolved for now (after its pend hook).
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Puzzles {

struct OnPuzzlePend {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string PuzzleKey{};
};

}  // namespace Tarn::Puzzles
