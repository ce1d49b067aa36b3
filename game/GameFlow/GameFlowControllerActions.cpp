// The action dispatcher of GameFlowController: flow messages turned into work.
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

void GameFlowController::OnAction(const Common::ActionEvent&) {}
void GameFlowController::OnActionCompleted(const Common::ActionEvent&) {}
void GameFlowController::UpdateStates(const Common::ActionEvent&) {}
void GameFlowController::CheckAndClickNP(const std::string&, const std::function<void()>& _fnActionEvent) {
    if (_fnActionEvent) _fnActionEvent();
}
bool GameFlowController::IsCurrentFlow(GameFlow::GameFlowType _type, std::string_view _value) {
    return m_gameflow && m_gameflow->IsCurrentFlow(_type, _value);
}
void GameFlowController::AddEventListener() {}
void GameFlowController::RemoveEventListener() {}

void GameFlowController::OnAction_Transfer(const Common::ActionEvent&) {}
void GameFlowController::OnAction_NP(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Talk(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Flag(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Layout(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Puzzle(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Cinema(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Panorama(const Common::ActionEvent&) {}
void GameFlowController::OnAction_BGM(const Common::ActionEvent&) {}
void GameFlowController::OnAction_LetterBox(const Common::ActionEvent&, bool) {}
void GameFlowController::OnAction_CameraIcon(const Common::ActionEvent&) {}
void GameFlowController::OnAction_ItemStorage(const Common::ActionEvent&) {}
void GameFlowController::OnAction_Overlay(const Common::ActionEvent&) {}

Engine::Task<void> GameFlowController::PuzzleStart(Common::ActionEvent) {
    co_return;
}
Engine::Task<void> GameFlowController::PuzzleEnd(Common::ActionEvent) {
    co_return;
}
Engine::Task<void> GameFlowController::CinemaStart(Common::ActionEvent, std::function<void()>) {
    co_return;
}
Engine::Task<void> GameFlowController::EnterPanoramaAsync(Common::ActionEvent, bool) {
    co_return;
}

bool GameFlowController::IsFullScreenActionNext(const GameFlow::GameFlowBase::ActionPtr&) {
    return false;
}
bool GameFlowController::IsFullScreenResultEventRaise(const GameFlow::GameFlowBase::ActionPtr&) {
    return false;
}
bool GameFlowController::IsNextPuzzle(const GameFlow::GameFlowBase::ActionPtr&) {
    return false;
}
GameFlowController::MaskFadeAction GameFlowController::GetMaskFadeAction(Panoramas::TransitionMaskColor) {
    return [](bool, float, float, Engine::Ease, std::function<void()> done) {
        if (done) done();
    };
}
UI::GamepadOverlayHandler* GameFlowController::m_overlay() const {
    return nullptr;
}

}  // namespace Tarn
