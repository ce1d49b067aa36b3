#pragma once
// The voice language was changed to this key.
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Languages {

struct VoiceLanguageChangedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string language{};
};

}  // namespace Tarn::Languages
