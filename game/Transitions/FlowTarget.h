#pragma once
// One side of a flow override: a flow action by type and value.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/GameFlow/GameFlowType.h"

namespace Tarn::GameFlow {
class GameFlowAction;
}

namespace Tarn {

struct FlowTarget {
    GameFlow::GameFlowType Type = GameFlow::GameFlowType::Unknown;
    // Compared with an action's Value.
    std::string Target;

    // Same type, and Target equals the action's Value (ordinal).
    bool CompareToFlowAction(const GameFlow::GameFlowAction& action) const;
    // The Value of every action of this type in the branch's flow setting; ["No Action"] when
    // there is none.
    std::vector<std::string> allFlowTargets() const;

    static void Reflect(Engine::TypeBuilder<FlowTarget>& t);
};

}  // namespace Tarn
