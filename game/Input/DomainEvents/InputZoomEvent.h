#pragma once
// A zoom step that passed the input lock.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct InputZoomEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float zoomDelta{0};
};

}  // namespace Tarn::Inputs
