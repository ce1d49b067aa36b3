#pragma once
// A node-graph action that raises its game event asset and ends with success in the same call.
#include <memory>
#include <string>

#include "engine/events/GameEvent.h"
#include "engine/nodegraph/ActionTask.h"

namespace Tarn {

class GameEventRaise : public Engine::NodeGraph::ActionTask {
public:
    // The graph parameter holding the event asset.
    std::shared_ptr<Engine::GameEvent> gameEvent;

    std::string info() const override { return "Raise " + (gameEvent ? gameEvent->name() : std::string()); }

protected:
    void OnExecute() override {
        if (gameEvent) gameEvent->Raise();
        EndAction(true);
    }
};

}  // namespace Tarn
