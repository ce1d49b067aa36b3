#pragma once
// The gyroscope's rotation rate, scaled by the sensitivity.
#include "engine/math/Vector3.h"
#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct MotionEvent : IInputEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector3 RotationDelta{};
};

}  // namespace Tarn::Inputs
