#pragma once
// The last finger of a pinch lifted.
#include "game/Input/DomainEvents/EndEvent.h"

namespace Tarn::Inputs {

class ZoomEndEvent : public EndEvent {};

}  // namespace Tarn::Inputs
