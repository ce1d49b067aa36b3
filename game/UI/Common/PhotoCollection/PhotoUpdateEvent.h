#pragma once
// Red-point counts of the easter-egg album: the count (IntValue) for the HUD icon, the tab, or
// one group's page button (StringValue: the group key).
#include <string>
#include <utility>

#include "game/UI/Common/PhotoCollection/PhotoUpdateType.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::UI {

class PhotoUpdateEvent : public Tarn::Utilities::ClassEvent {
public:
    PhotoUpdateEvent() = default;
    PhotoUpdateEvent(PhotoUpdateType type, std::string stringValue, int intValue)
        : Type(type), StringValue(std::move(stringValue)), IntValue(intValue) {}

    PhotoUpdateType Type = PhotoUpdateType::Unknown;
    std::string StringValue;
    int IntValue = 0;
};

}  // namespace Tarn::UI
