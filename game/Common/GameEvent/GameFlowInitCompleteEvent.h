#pragma once
// The saved progress of a game entry has been replayed.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Common {

struct GameFlowInitCompleteEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Common
