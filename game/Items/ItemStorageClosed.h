#pragma once
// The backpack view reported closing (its view never does).
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct ItemStorageClosed {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Items
