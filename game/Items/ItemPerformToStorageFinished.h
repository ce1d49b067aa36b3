#pragma once
// The backpack finished showing the queued item cards.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct ItemPerformToStorageFinished {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Items
