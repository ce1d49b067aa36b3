#pragma once
// A drag that passed the input lock: turns the panorama camera (degrees).
#include "engine/math/Vector3.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct InputDragEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector3 rotationDelta{};
};

}  // namespace Tarn::Inputs
