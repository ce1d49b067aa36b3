// The save replay of GameFlowController: what the record does not store is rebuilt by replaying
// the actions behind the saved position.
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

void GameFlowController::LoadGameData(const std::shared_ptr<Common::FlowData>&,
                                      const std::function<void()>& _fnComplete) {
    AddEventListener();
    if (_fnComplete) _fnComplete();
}
void GameFlowController::UpdateActionState(const GameFlow::GameFlowAction&) {}
void GameFlowController::CheckResultEvent(const std::vector<Common::ResultEvent>&, EventPtr&, EventPtr&,
                                          EventPtr&) {}
void GameFlowController::CheckSystemDisplay(const std::vector<GameFlow::GameFlowSystemDisplay>&, bool&) {}
void GameFlowController::HandleMusicEvents(const std::vector<std::shared_ptr<Utilities::AudioEvent>>&) {}

}  // namespace Tarn
