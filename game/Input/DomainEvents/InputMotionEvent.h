#pragma once
// Gyroscope motion that passed the input lock.
#include "engine/math/Vector3.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct InputMotionEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector3 motionDelta{};
};

}  // namespace Tarn::Inputs
