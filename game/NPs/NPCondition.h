#pragma once
// The runtime condition of one interactive point: its state and the step that state refers to.
// Rebuilt at every chapter entry, never saved. The step points into the kind manager's row,
// which lives as long as the manager.

#include "game/NPs/NPState.h"
#include "game/NPs/NPStep.h"

namespace Tarn {

struct NPCondition {
    NPState State = NPState::Unknown;
    const NPStep* Step = nullptr;
};

}  // namespace Tarn
