#pragma once
// Camera rotation asked for with the right stick; a zero vector stops it.
#include "engine/math/Vector2.h"
#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct RightStickEvent : IInputEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector2 RotationDelta{};
};

}  // namespace Tarn::Inputs
