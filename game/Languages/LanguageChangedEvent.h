#pragma once
// The text language was changed to this key (nothing listens).
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Languages {

struct LanguageChangedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string language{};
};

}  // namespace Tarn::Languages
