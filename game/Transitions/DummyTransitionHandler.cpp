/*
 * Meets the handler interface with immediate answers: an already finished task and a blank
 * parameter row.
 */
#include "game/Transitions/DummyTransitionHandler.h"

namespace Tarn {

Engine::Task<ITransitionHandler*> DummyTransitionHandler::SetTransition(View*, View*, std::string) {
    return Engine::Task<ITransitionHandler*>::FromResult(this);
}

const TransitionParam& DummyTransitionHandler::GetTransitionParam(const std::string&) {
    // The returned reference is to this one member, so each call also resets the row that earlier
    // callers still refer to.
    m_last = TransitionParam();
    return m_last;
}

}  // namespace Tarn
