#pragma once
// A transition key for one pair of flow actions.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Transitions/FlowTarget.h"

namespace Tarn {

struct FlowOverrideSetup {
    FlowTarget from;
    FlowTarget to;
    std::string transitionKey;

    static void Reflect(Engine::TypeBuilder<FlowOverrideSetup>& t);
};

}  // namespace Tarn
