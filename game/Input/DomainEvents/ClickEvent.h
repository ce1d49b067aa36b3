#pragma once
// A completed tap, with the touch that ended it.
#include <memory>

#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Input/Touch/Touch.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct ClickEvent : IInputEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<Tarn::Inputs::Touch::Touch> Touch{};
};

}  // namespace Tarn::Inputs
