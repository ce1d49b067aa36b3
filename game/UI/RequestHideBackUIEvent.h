#pragma once
// Asks the on-screen back button to hide.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::UI {

struct RequestHideBackUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn::UI
