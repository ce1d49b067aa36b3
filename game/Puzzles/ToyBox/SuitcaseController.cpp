/*
 * Runs the suitcase puzzle in two stages. Setup hooks the blocks and the end trigger; when the
 * trigger fires, HandleEndGame freezes the blocks, starts the clearing and arms the pocket, and a
 * click on the pocket then runs EndGame, which reports the game over. Finished moves are counted
 * from Setup on, and the count decides the achievement at the very end. Listeners are removed
 * before they are added, so repeated set-ups do not stack them.
 */
#include "game/Puzzles/ToyBox/SuitcaseController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Puzzles/ToyBox/MovableBox.h"
#include "game/Puzzles/ToyBox/TriggerWhenNoBoxCollided.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<SuitcaseController> kSuitcaseControllerComponent;
// Only the addresses of these two matter: they identify the callbacks made from lambdas, so that a
// later Remove finds the one added before. Their equal values play no part.
const char kDraggingKey = 0;
const char kDragEndKey = 0;
}  // namespace

bool SuitcaseController::Setup() {
    m_moveStep = 0;
    // Tested before any wiring, so a suitcase without blocks leaves the trigger and the pocket as
    // they were.
    if (Boxes().empty()) {
        Engine::Debug::LogError("[SuitcaseController] no blocks to play: m_boxs is empty", this);
        return false;
    }
    if (TriggerWhenNoBoxCollided* trigger = EndGameTrigger.get()) {
        auto handler = Engine::Callback<>::Bind<&SuitcaseController::HandleEndGame>(this);
        trigger->Triggered.Remove(handler);
        trigger->Triggered.Add(handler);
    }
    // The pocket stays dead to the pointer until HandleEndGame turns it on again.
    SetPocketClickable(false);
    if (!InitDPadController(Inputs::SelectMode::NearestAndSize)) return false;
    // Each block carries these once, however often the game is set up.
    for (MovableBox* box : Boxes()) {
        // Bind names a member function, which is identity enough; the two lambdas below need a
        // key.
        auto moved = Engine::Callback<MovableBox*>::Bind<&SuitcaseController::HandleBoxMoved>(this);
        auto dragEnd = Engine::Callback<MovableBox*>::Make(this, &kDragEndKey,
                                                           [this](MovableBox*) { HandleBoxDragEnd(); });
        auto dragging = Engine::Callback<MovableBox*>::Make(this, &kDraggingKey,
                                                            [this](MovableBox*) { OnBoxDragging.Invoke(); });
        box->OnBoxEndMove.Remove(moved);
        box->OnBoxEndMove.Add(moved);
        box->OnBoxEndDrag.Remove(dragEnd);
        box->OnBoxEndDrag.Add(dragEnd);
        box->OnBoxDragging.Remove(dragging);
        box->OnBoxDragging.Add(dragging);
    }
    Engine::Debug::Log("Init suitcase");
    return true;
}

void SuitcaseController::SetPocketClickable(bool on) {
    Engine::Button* pocket = Pocket.get();
    if (!pocket) return;
    // The image's raycast flag decides whether the pointer can hit the pocket, while the button
    // itself stays enabled. A pocket without an image is left alone.
    if (auto* image = pocket->GetComponent<Engine::Image>()) image->SetRaycastTarget(on);
}

// Runs once per OnBoxEndMove of a block; a null box still counts as a move and is logged as "?".
void SuitcaseController::HandleBoxMoved(MovableBox* box) {
    ++m_moveStep;
    Engine::Debug::Log(
        "[MoveBox] Suitcase move " + std::to_string(m_moveStep) + ": " +
        (box ? box->gameObject()->name() + " at " + box->Data.Point.ToString() : std::string("?")));
}

// Takes the game from play to performance. The blocks are locked first, so the layout that cleared
// the pocket can no longer change while the clearing plays.
void SuitcaseController::HandleEndGame() {
    for (MovableBox* box : Boxes()) box->Lock();
    m_dpadSelector.reset();
    if (TriggerWhenNoBoxCollided* trigger = EndGameTrigger.get()) {
        // Unhooked and switched off, so the clearing is not started a second time by the same
        // trigger.
        trigger->Triggered.Remove(Engine::Callback<>::Bind<&SuitcaseController::HandleEndGame>(this));
        trigger->gameObject()->SetActive(false);
    }
    if (Engine::Animator* animator = Animator.get(); animator && !m_clearTrigger.empty())
        animator->SetTrigger(m_clearTrigger);
    SetPocketClickable(true);
    if (Engine::Button* pocket = Pocket.get()) {
        // The same binding is used in EndGame to take the listener off again, so both places must
        // name the same method.
        auto end = Engine::Callback<>::Bind<&SuitcaseController::EndGame>(this);
        pocket->onClick().RemoveListener(end);
        pocket->onClick().AddListener(end);
    }
    Engine::Debug::Log("[MoveBox] Suitcase pocket clear after " + std::to_string(m_moveStep) + " moves");
    OnPerformMode.Invoke();
}

// Replaces the base version without calling it: the blocks were already locked by HandleEndGame. A
// direct call, possible through the reflected method, locks nothing.
void SuitcaseController::EndGame() {
    Engine::Debug::Log("[MoveBox] Suitcase pocket opened after " + std::to_string(m_moveStep) + " moves");
    // The limit is inclusive: with StepAchievement at 20, 20 moves earn it and 21 do not.
    // IsDestroyed is asked first, so the manager's instance is not requested once it is gone.
    if (m_moveStep <= StepAchievement && !m_achievementName.empty() &&
        !Mox::Achievement::AchievementManager::IsDestroyed())
        if (auto* achievements = Mox::Achievement::AchievementManager::I())
            achievements->Unlock(m_achievementName);
    // Taken off before the host is told, so another click does not report the end again.
    if (Engine::Button* pocket = Pocket.get())
        pocket->onClick().RemoveListener(Engine::Callback<>::Bind<&SuitcaseController::EndGame>(this));
    m_dpadSelector.reset();
    OnGameOver.Invoke();
}

void SuitcaseController::Pending() {
    // Only the end trigger is unhooked; the blocks keep their listeners, and the next Setup hooks
    // the trigger again.
    if (TriggerWhenNoBoxCollided* trigger = EndGameTrigger.get())
        trigger->Triggered.Remove(Engine::Callback<>::Bind<&SuitcaseController::HandleEndGame>(this));
}

void SuitcaseController::Reflect(Engine::TypeBuilder<SuitcaseController>& t) {
    t.Base<MoveBoxGame>();
    t.Field("Animator", &SuitcaseController::Animator);
    t.Field("m_clearTrigger", &SuitcaseController::m_clearTrigger);
    t.Field("EndGameTrigger", &SuitcaseController::EndGameTrigger);
    t.Field("Pocket", &SuitcaseController::Pocket);
    t.Field("m_achievementName", &SuitcaseController::m_achievementName);
    t.Field("StepAchievement", &SuitcaseController::StepAchievement);
    t.Method("EndGame", &SuitcaseController::EndGame);
}

}  // namespace Tarn::Puzzles::ToyBox
