#pragma once
// An ISO value asked for by a dial.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

struct ISOChangeEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    int targetISO{0};
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
