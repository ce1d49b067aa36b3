#pragma once
// A backpack icon was tapped without dragging.
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct OnItemSlotClickedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string ItemKey{};
};

}  // namespace Tarn::Items
