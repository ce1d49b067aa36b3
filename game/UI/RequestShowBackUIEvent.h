#pragma once
// Asks the on-screen back button to show.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::UI {

struct RequestShowBackUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::UI
