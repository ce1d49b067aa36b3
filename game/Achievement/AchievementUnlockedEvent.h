#pragma once
// An achievement was completed by an unlock (its own or the automatic pass's).
#include <string>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Mox::Achievement {

struct AchievementUnlockedEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::string key{};
};

}  // namespace Mox::Achievement
