#pragma once
// The base of the book puzzles: an item puzzle holding a book, which decides what leaving the
// book means. A book whose item task is done (or that has none) completes on the way out; any
// other goes back; once a visit has decided, a further request is let through at once.
#include "engine/async/Task.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Tarn::Controllers {

class BookHandlerBase : public Puzzles::PuzzleItemInteraction {
public:
    void OnTransitionStart() override;
    // True: the caller goes on and leaves through the back process.
    Engine::Task<bool> OnAction();
    // Bound to a close control: the decision, then the back process when it says so.
    void TriggerExit();

    bool IsExit() const { return m_isExit; }

    static void Reflect(Engine::TypeBuilder<BookHandlerBase>& t);

protected:
    void BaseComplete() { PuzzleItemInteraction::Complete(); }
    Engine::Task<bool> BaseReqeustToBack() { return PuzzleBase::ReqeustToBack(); }
    Engine::Task<void> BaseOnBackStart() { return PuzzleItemInteraction::OnBackStart(); }

    bool m_isInteractiveSuccess = false;
    bool m_isPickupSuccess = false;
    bool m_isExit = false;

private:
    Engine::Task<void> RunTriggerExit();
};

}  // namespace Tarn::Controllers
