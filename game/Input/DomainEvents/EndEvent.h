#pragma once
// Base of the gesture-end events, with the touch that ended the gesture. Nothing raises or
// hears it under its own type.
#include <memory>

#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Input/Touch/Touch.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

class EndEvent : public Tarn::Utilities::ClassEvent, public IInputEvent {
public:
    std::shared_ptr<Tarn::Inputs::Touch::Touch> Touch;

protected:
    EndEvent() = default;
};

}  // namespace Tarn::Inputs
