#pragma once
// Asks the backpack bar to hide.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct RequestHideItemUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Items
