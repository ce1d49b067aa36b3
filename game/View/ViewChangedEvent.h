#pragma once
// The active view changed.
#include "engine/core/Object.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"
#include "game/View/View.h"

namespace Tarn {

struct ViewChangedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Ref<Tarn::View> View{};
};

}  // namespace Tarn
