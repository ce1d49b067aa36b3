#pragma once
// The out-game menus are set up.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Common {

struct OutgameInitEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Common
