#pragma once
// One move of a one-finger drag, before any input lock is applied; the rotation in degrees.
#include <memory>

#include "engine/math/Vector3.h"
#include "game/Input/DomainEvents/IInputEvent.h"
#include "game/Input/Touch/Touch.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct DragEvent : IInputEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<Tarn::Inputs::Touch::Touch> Touch{};
    Engine::Vector3 RotationDelta{};
};

}  // namespace Tarn::Inputs
