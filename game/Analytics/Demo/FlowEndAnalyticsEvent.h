#pragma once
// The action of a flow node with a non-zero id completed, with the message that ended it.
#include <memory>

#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/GameFlowId.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Analytics::Demo {

struct FlowEndAnalyticsEvent {
    static constexpr auto kDomainEventKind = Tarn::Utilities::ValueEventKind;
    std::shared_ptr<GameFlow::GameFlowId> gameFlowId{};
    std::shared_ptr<Common::ActionEvent> flowEndEvent{};
};

}  // namespace Tarn::Analytics::Demo
