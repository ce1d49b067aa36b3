#pragma once
// The current panorama changed (also raised when switching to the one already current). The
// row belongs to the panorama settings table.
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Common {

struct PanoramaSwitchedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    const PanoramaInfo* nextPanoramaInfo{nullptr};
};

}  // namespace Tarn::Common
