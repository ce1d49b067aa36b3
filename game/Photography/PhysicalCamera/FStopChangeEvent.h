#pragma once
// An f-number asked for by a dial.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

struct FStopChangeEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float targetFStop{0};
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
