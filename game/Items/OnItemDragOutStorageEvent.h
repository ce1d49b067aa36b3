#pragma once
// A dragged icon is outside the backpack bar (every drag step).
#include "engine/core/Object.h"
#include "game/Items/ItemObject.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct OnItemDragOutStorageEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Ref<Tarn::Items::ItemObject> ItemObject{};
};

}  // namespace Tarn::Items
