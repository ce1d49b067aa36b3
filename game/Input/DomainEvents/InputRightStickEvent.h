#pragma once
// Right-stick rotation after the input lock (zero when drag and motion are both locked).
#include "engine/math/Vector2.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Inputs {

struct InputRightStickEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector2 delta{};
};

}  // namespace Tarn::Inputs
