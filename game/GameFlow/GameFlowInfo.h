#pragma once
// One node of the flow graph. Minimal for now: its id; the flow work adds the unlocks, relocks,
// actions and the rest.
#include <memory>

#include "engine/reflection/Reflection.h"
#include "game/GameFlow/GameFlowId.h"

namespace Tarn::GameFlow {

class GameFlowInfo {
public:
    virtual ~GameFlowInfo() = default;

    std::shared_ptr<GameFlow::GameFlowId> GameFlowId = std::make_shared<GameFlow::GameFlowId>();

    static void Reflect(Engine::TypeBuilder<GameFlowInfo>& t) {
        t.Field("GameFlowId", &GameFlowInfo::GameFlowId);
    }
};

}  // namespace Tarn::GameFlow
