#pragma once
// Asks the backpack bar to show.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct RequestShowItemUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Items
