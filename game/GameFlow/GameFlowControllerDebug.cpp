// The debug records of GameFlowController.
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

std::shared_ptr<Common::FlowData> GameFlowController::GetDebugData(const GameFlow::GameFlowId& _id) {
    return std::make_shared<Common::FlowData>(
        std::make_shared<GameFlow::GameFlowId>(_id.Chapter(), _id.Step(), _id.Group(), 0));
}

}  // namespace Tarn
