// The debug records of GameFlowController: a record standing at any node, for starting there.
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

std::shared_ptr<Common::FlowData> GameFlowController::GetDebugData(const GameFlow::GameFlowId& _id) {
    auto data = std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(_id.Id));
    // The earlier groups of the node's step are passed.
    int32_t stepBase = _id.Id - _id.Group();
    for (int32_t group = 1; group < _id.Group(); ++group) data->PassGroups.push_back(stepBase + group);
    return data;
}

}  // namespace Tarn
