// The action dispatcher of GameFlowController: flow messages turned into work.
#include "game/GameFlow/GameFlowController.h"

namespace Tarn {

void GameFlowController::OnAction(const EventPtr&) {}
void GameFlowController::OnActionCompleted(const EventPtr&) {}
void GameFlowController::UpdateStates(const EventPtr&) {}
void GameFlowController::CheckAndClickNP(const std::string&, const std::function<void()>& _fnActionEvent) {
    if (_fnActionEvent) _fnActionEvent();
}
bool GameFlowController::IsCurrentFlow(GameFlow::GameFlowType _type, std::string_view _value) {
    return m_gameflow && m_gameflow->IsCurrentFlow(_type, _value);
}
void GameFlowController::AddEventListener() {}
void GameFlowController::RemoveEventListener() {}

void GameFlowController::OnAction_Transfer(const EventPtr&) {}
void GameFlowController::OnAction_NP(const EventPtr&) {}
void GameFlowController::OnAction_Talk(const EventPtr&) {}
void GameFlowController::OnAction_Flag(const EventPtr&) {}
void GameFlowController::OnAction_Layout(const EventPtr&) {}
void GameFlowController::OnAction_Puzzle(const EventPtr&) {}
void GameFlowController::OnAction_Cinema(const EventPtr&) {}
void GameFlowController::OnAction_Panorama(const EventPtr&) {}
void GameFlowController::OnAction_BGM(const EventPtr&) {}
void GameFlowController::OnAction_LetterBox(const EventPtr&, bool) {}
void GameFlowController::OnAction_CameraIcon(const EventPtr&) {}
void GameFlowController::OnAction_ItemStorage(const EventPtr&) {}
void GameFlowController::OnAction_Overlay(const EventPtr&) {}

Engine::Task<void> GameFlowController::PuzzleStart(EventPtr) {
    co_return;
}
Engine::Task<void> GameFlowController::PuzzleEnd(EventPtr) {
    co_return;
}
Engine::Task<void> GameFlowController::CinemaStart(EventPtr, std::function<void()>) {
    co_return;
}
Engine::Task<void> GameFlowController::EnterPanoramaAsync(EventPtr, bool) {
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
