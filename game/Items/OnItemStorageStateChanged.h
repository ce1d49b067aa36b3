#pragma once
// The backpack bar's view state changed.
#include "game/Items/ItemStorageDisplayer.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct OnItemStorageStateChanged {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    ItemStorageDisplayer::ViewState DisplayState{ItemStorageDisplayer::ViewState::Open};
};

}  // namespace Tarn::Items
