#pragma once
// A drag rotated the panorama camera.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Controllers {

struct CameraDragEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::Controllers
