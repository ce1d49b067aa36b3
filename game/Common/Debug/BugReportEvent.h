#pragma once
// The bug report's screenshot moments: just before the screen is captured, and once the
// picture file exists.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Common::DebugTool {

struct BugReportEvent {
    struct ScreenShotStartEvent {
        static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    };
    struct ScreenShotEndEvent {
        static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    };
};

}  // namespace Tarn::Common::DebugTool
