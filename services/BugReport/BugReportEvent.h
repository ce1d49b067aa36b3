#pragma once
// Raised around a report's screen capture: the panel hides for it and shows again once the
// picture exists.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::BugReport {

struct ScreenShotStartEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};
struct ScreenShotEndEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::BugReport
