#pragma once
// Gamepad north button: opens or closes the backpack bar.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn {

struct SwitchItemUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn
