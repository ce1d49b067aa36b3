#pragma once
// The main controller of the game, owned by Main. Minimal for now: it makes the flow engine of
// the configured branch over the branch's graph; the main-road work adds the start-up, the
// chapter entry, the dispatcher and the save replay.
#include <memory>

#include "game/GameFlow/GameFlowBase.h"
#include "game/GameFlow/GameFlowManager.h"

namespace Tarn {

class GameFlowController {
public:
    GameFlowController();

    GameFlow::GameFlowManager& FlowManager() { return *m_flowManager; }
    // The flow engine of the configured branch.
    GameFlow::GameFlowBase* GameFlow() const { return m_gameflow; }

    // The end of the story. Minimal for now: logged only.
    void GameOver();

private:
    std::unique_ptr<GameFlow::GameFlowManager> m_flowManager;
    GameFlow::GameFlowBase* m_gameflow = nullptr;
};

}  // namespace Tarn
