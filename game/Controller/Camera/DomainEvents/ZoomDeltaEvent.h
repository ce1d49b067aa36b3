#pragma once
// The camera controller's zoom step of this late frame.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Controllers {

struct ZoomDeltaEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float delta{0};
};

}  // namespace Tarn::Controllers
