/*
 * Runs a card through open, close and complete. The state the visit was entered in decides which
 * picture shows and whether a tap counts. Both ways of leaving, the back request and the close
 * control, go through OnAction, which either completes an open card or allows the exit.
 */
#include "game/Puzzles/Book/BirthdayCardHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace {
const Engine::RegisterComponent<Tarn::Puzzles::BirthdayCardHandler> kBirthdayCardHandlerComponent;
}  // namespace

namespace Tarn::Puzzles {

void BirthdayCardHandler::OnTransitionStart() {
    PuzzleBase::OnTransitionStart();
    // A card entered in the After state counts as open, so taps and the right button do nothing;
    // OnAction still lets the player leave, because completing also needs the Current state.
    m_isOpen = m_enterState == PuzzleState::After;
    m_completed = false;
    if (Engine::GameObject* current = m_current.get())
        current->SetActive(m_enterState == PuzzleState::Current);
    if (Engine::GameObject* after = m_after.get()) after->SetActive(m_enterState == PuzzleState::After);
}

void BirthdayCardHandler::OnClick_PlayAnimation() {
    // Only the first tap of a Current visit gets through, so the trigger, OpenEvent and the sound
    // happen once per visit.
    if (m_enterState != PuzzleState::Current || m_isOpen) return;
    if (Engine::Animator* animator = m_animator.get(); animator && !m_paramClick.empty())
        animator->SetTrigger(m_paramClick);
    OpenEvent.Invoke();
    m_isOpen = true;
    PuzzleSoundExt::PlayOneShot(m_soundOpen);
    Engine::Debug::Log(Engine::Format("[BirthdayCard] {0} opens", Key()));
}

void BirthdayCardHandler::OnRightButtonPress() {
    if (!m_isOpen) OnClick_PlayAnimation();
}

bool BirthdayCardHandler::OnAction() {
    PuzzleSoundExt::PlayOneShot(m_soundClose);
    if (m_enterState == PuzzleState::Current && m_isOpen) {
        // A second close while the end line shows must not report the card twice.
        if (!m_completed) {
            // Set before Complete, so a close arriving during that call is already refused a
            // second report.
            m_completed = true;
            Complete();
        }
        // Every close of an opened Current card answers false: the first completes it, later ones
        // only play the sound.
        return false;
    }
    return true;
}

Engine::Task<bool> BirthdayCardHandler::ReqeustToBack() {
    co_return OnAction();
}

void BirthdayCardHandler::TriggerExit() {
    // Starts the exit without waiting for it, and only when OnAction did not take the close as
    // completion.
    if (OnAction()) PuzzleBase::OnBackStart().Forget();
}

void BirthdayCardHandler::Reflect(Engine::TypeBuilder<BirthdayCardHandler>& t) {
    t.Base<PuzzleBase>();
    t.Field("m_current", &BirthdayCardHandler::m_current);
    t.Field("m_after", &BirthdayCardHandler::m_after);
    t.Field("m_animator", &BirthdayCardHandler::m_animator);
    t.Field("m_paramClick", &BirthdayCardHandler::m_paramClick);
    t.Field("OpenEvent", &BirthdayCardHandler::OpenEvent);
    t.Field("m_soundOpen", &BirthdayCardHandler::m_soundOpen);
    t.Field("m_soundClose", &BirthdayCardHandler::m_soundClose);
    t.Method("OnClick_PlayAnimation", &BirthdayCardHandler::OnClick_PlayAnimation);
    t.Method("TriggerExit", &BirthdayCardHandler::TriggerExit);
}

}  // namespace Tarn::Puzzles
