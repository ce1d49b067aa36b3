#pragma once
// Asks the photo-collection icon to be pressed.
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn {

struct SwitchPhotoCollectionUIEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
};

}  // namespace Tarn
