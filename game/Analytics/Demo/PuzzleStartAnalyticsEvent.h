/*
 * Carries the started puzzle's key, under which the puzzle tracker stores the first start time.
 */
#pragma once
// A puzzle started.
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Analytics::Demo {

struct PuzzleStartAnalyticsEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string puzzleKey{};
};

}  // namespace Tarn::Analytics::Demo
