#pragma once
// The flow starts the actions of a current node (the action may be absent).
#include <memory>

#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Analytics::Demo {

struct FlowStartAnalyticsEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<GameFlow::GameFlowId> gameFlowId{};
    std::shared_ptr<GameFlow::GameFlowAction> gameFlowAction{};
};

}  // namespace Tarn::Analytics::Demo
