#pragma once
// An item was used up (raised also when it was not held).
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct RemoveItemEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string ItemKey{};
};

}  // namespace Tarn::Items
