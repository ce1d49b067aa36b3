#pragma once
// A finger (or the mouse button) went down. The record is the pool's own, reused
// while the finger is down.
#include <memory>

#include "game/Input/Touch/Touch.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs::Touch {

struct TouchBeganEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<Touch> touch{};
};

}  // namespace Tarn::Inputs::Touch
