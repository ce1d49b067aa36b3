#pragma once
// A node-graph condition that is true for one frame after its game event asset is raised (and
// only while the node is enabled).
#include <memory>
#include <string>

#include "engine/events/GameEvent.h"
#include "engine/nodegraph/ConditionTask.h"
#include "engine/rx/Subscription.h"
#include "game/Utilities/RxGameEventListener.h"

namespace Tarn {

class GameEventCondition : public Engine::NodeGraph::ConditionTask {
public:
    std::shared_ptr<Engine::GameEvent> gameEvent;

    std::string info() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool OnCheck() override { return false; }

private:
    std::unique_ptr<RxGameEventListener> m_listener;
    Engine::Rx::Subscription m_subscription;
};

}  // namespace Tarn
