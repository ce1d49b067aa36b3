#pragma once
// An item joined the backpack. Actions are the flow results that go with it (may be empty or
// absent); the list is shared with the raiser.
#include <memory>
#include <string>
#include <vector>

#include "game/Common/GameEvent/ResultEvent.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct AddItemEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string ItemKey{};
    std::shared_ptr<std::vector<Common::ResultEvent>> Actions{};
};

}  // namespace Tarn::Items
