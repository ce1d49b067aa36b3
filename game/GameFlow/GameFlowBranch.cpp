/*
 * Holds one flow record and reaches its store through two callbacks, so that construction reads,
 * Init takes a record again and passes it on, and Chapter answers from whichever record is held at
 * that moment.
 */
#include "game/GameFlow/GameFlowBranch.h"

#include <utility>

#include "engine/core/Object.h"

namespace Tarn::GameFlow {

GameFlowBranch::GameFlowBranch(GetFlowDataAction get, SetFlowDataAction set)
    : GetFlowDataEvent(std::move(get)), SetFlowDataEvent(std::move(set)) {
    FlowData = GetFlowData(true);
}

std::shared_ptr<Common::FlowData> GameFlowBranch::GetFlowData(bool isWriteToFile) const {
    if (!isWriteToFile) return std::make_shared<Common::FlowData>();
    return GetFlowDataEvent ? GetFlowDataEvent() : nullptr;
}

void GameFlowBranch::Init(bool isWriteToFile) {
    FlowData = GetFlowData(isWriteToFile);
    SetFlowData(FlowData, isWriteToFile);
}

void GameFlowBranch::SetFlowData(std::shared_ptr<Common::FlowData> data, bool isNeedToRecord) {
    // Memory is updated first, so a record that is not to be stored still becomes the current one.
    FlowData = std::move(data);
    if (isNeedToRecord && SetFlowDataEvent) SetFlowDataEvent(FlowData);
}

Common::Chapter GameFlowBranch::Chapter() const {
    if (!FlowData) throw Engine::NullReferenceException("GameFlowBranch has no flow record.");
    return FlowData->Chapter();
}

}  // namespace Tarn::GameFlow
