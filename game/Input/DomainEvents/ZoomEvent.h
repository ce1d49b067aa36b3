#pragma once
// A zoom request (pinch step or the photography camera's trigger buttons).
#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct ZoomEvent : IInputEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float ZoomDelta{0};
};

}  // namespace Tarn::Inputs
