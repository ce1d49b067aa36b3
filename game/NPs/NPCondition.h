#pragma once
// The runtime condition of one interactive point: its state and the step that state refers to.
// Rebuilt at every chapter entry, never saved.
#include <optional>

#include "game/NPs/NPState.h"
#include "game/NPs/NPStep.h"

namespace Tarn {

struct NPCondition {
    NPState State = NPState::Unknown;
    std::optional<NPStep> Step;
};

}  // namespace Tarn
