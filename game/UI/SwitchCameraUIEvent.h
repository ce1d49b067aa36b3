#pragma once
// Asks the camera icon to be pressed (enter or leave camera mode).
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn {

struct SwitchCameraUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn
