#pragma once
// The focal length just stored, in millimetres.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

struct FocalLengthChangeEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    float FocalLength{0};
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
