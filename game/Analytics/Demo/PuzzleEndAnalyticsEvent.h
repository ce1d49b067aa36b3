/*
 * Carries the ended puzzle's key, by which the puzzle tracker finds its count and start time.
 */
#pragma once
// A puzzle ended.
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Analytics::Demo {

struct PuzzleEndAnalyticsEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string puzzleKey{};
};

}  // namespace Tarn::Analytics::Demo
