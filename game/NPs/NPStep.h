#pragma once
// One step of an interactive point in a chapter. A trigger step is started by a tap; any other
// step is run by the flow itself and the point only reflects it.
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/NPAction.h"

namespace Tarn {

struct NPStep {
    NPAction Action;
    // The line shown for this step once it has passed (empty: none).
    std::string OS_End;
    bool IsTrigger = true;

    static void Reflect(Engine::TypeBuilder<NPStep>& t);
};

}  // namespace Tarn
