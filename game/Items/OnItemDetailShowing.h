#pragma once
// The item detail pop-up is shown (true) or gone (false).
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Items {

struct OnItemDetailShowing {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    bool Show{false};
};

}  // namespace Tarn::Items
