/*
 * Decides whether leaving a book completes its puzzle or goes back. OnTransitionStart prepares the
 * flags for a visit, OnAction turns them into one decision, and TriggerExit runs that decision and
 * then the back process if told to.
 */
#include "game/Controller/Book/BookHandlerBase.h"

#include "engine/reflection/Registration.h"

namespace {
const Engine::RegisterComponent<Tarn::Controllers::BookHandlerBase> kBookHandlerBaseComponent;
}  // namespace

namespace Tarn::Controllers {

void BookHandlerBase::OnTransitionStart() {
    PuzzleItemInteraction::OnTransitionStart();
    if (m_enterState == Puzzles::PuzzleState::Current) {
        // With no item to wait for, the flag starts true and cannot hold up completion.
        m_isInteractiveSuccess = !m_itemInteractivable;
        m_isPickupSuccess = !m_itemsPickupListener;
    } else {
        m_isInteractiveSuccess = true;
        m_isPickupSuccess = true;
    }
    m_isExit = false;
}

Engine::Task<bool> BookHandlerBase::OnAction() {
    if (m_isExit) co_return true;
    if (m_enterState == Puzzles::PuzzleState::Current && m_isInteractiveSuccess && m_isPickupSuccess) {
        // Set before Complete and, below, before the wait, so a request arriving meanwhile does
        // not decide again.
        m_isExit = true;
        Complete();
        co_return false;
    }
    m_isExit = true;
    co_return co_await PuzzleBase::ReqeustToBack();
}

void BookHandlerBase::TriggerExit() {
    RunTriggerExit().Forget();
}

Engine::Task<void> BookHandlerBase::RunTriggerExit() {
    // OnAction may suspend, and the handler may be gone afterwards.
    Engine::Ref<BookHandlerBase> self(this);
    const bool leave = co_await OnAction();
    if (leave && self) co_await PuzzleItemInteraction::OnBackStart();
}

void BookHandlerBase::Reflect(Engine::TypeBuilder<BookHandlerBase>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Method("TriggerExit", &BookHandlerBase::TriggerExit);
}

}  // namespace Tarn::Controllers
