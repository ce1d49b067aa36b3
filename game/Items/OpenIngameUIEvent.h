#pragma once
// Gamepad option button: opens the in-game menu unless the backpack bar is hidden.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn {

struct OpenIngameUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn
