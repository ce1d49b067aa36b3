#pragma once
// A shutter time asked for by a dial, in seconds.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

struct ShutterChangeEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float targetShutterSpeed{0};
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
