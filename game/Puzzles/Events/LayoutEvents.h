#pragma once
// A layout puzzle placed an object at a position (built from the position's info).
#include <string>
#include <utility>

#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Puzzles {

class LayoutEvents : public Tarn::Utilities::ClassEvent {
public:
    LayoutEvents() = default;
    LayoutEvents(std::string layoutKey, std::string posKey)
        : LayoutKey(std::move(layoutKey)), PosKey(std::move(posKey)) {}

    std::string LayoutKey;
    std::string PosKey;
};

}  // namespace Tarn::Puzzles
