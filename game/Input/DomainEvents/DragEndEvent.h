#pragma once
// A touch ended (after a drag or not). dragDelta: the sum over the drag's moves of dx² + dy²,
// in squared pixels. The drag gesture reuses one object for every raise.
#include "game/Input/DomainEvents/EndEvent.h"

namespace Tarn::Inputs {

class DragEndEvent : public EndEvent {
public:
    float dragDelta = 0;
};

}  // namespace Tarn::Inputs
