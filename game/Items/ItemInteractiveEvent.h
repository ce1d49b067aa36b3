#pragma once
// An item was dropped on an interactive point; OnResult takes whether it worked.
#include <string>

#include "engine/core/Callback.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct ItemInteractiveEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string ItemKey{};
    std::string NPKey{};
    Engine::Callback<bool> OnResult{};
};

}  // namespace Tarn::Items
