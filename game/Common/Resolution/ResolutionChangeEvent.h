#pragma once
// The screen resolution changed (width, height). Nothing raises it on the phone build; the drag
// and slide gestures listen for it.
#include "engine/math/Vector2.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Resolution {

struct ResolutionChangeEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    Engine::Vector2 newResolution{};
};

}  // namespace Tarn::Resolution
