/*
 * Puts a final tap between the end of the envelopes and the closing of the letter. OnEnd arms that
 * step by setting the state and the cursor, and FinalStep swaps the current view for the last one.
 */
#include "game/Puzzles/Letter/Letter4Handler.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Jigsaw/JigsawChip.h"
#include "game/Utilities/TweenHelper.h"

namespace Tarn::Puzzles {

namespace {
// Constructing this constant registers the component during static initialization; nothing else
// refers to it.
const Engine::RegisterComponent<Letter4Handler> kLetter4HandlerComponent;
}

void Letter4Handler::OnTransitionStart() {
    LetterReceiving::OnTransitionStart();
    // Chips that are still inactive are included, so their edges are known before they appear.
    for (JigsawChip* paper : gameObject()->GetComponentsInChildren<JigsawChip>(true))
        paper->CalculateScreenEdge();
}

void Letter4Handler::OnEnd() {
    m_state = LetterState::Final;
    if (auto* c = m_cursorTrigger.get()) c->CursorTarget = m_cursorFinalStep;
}

void Letter4Handler::FinalStep() {
    ShowOS(m_finalStepOS);
    // Leaves Final before the fade starts and clears the cursor, so the letter no longer stands in
    // its tap state while the last view comes in.
    m_state = LetterState::Wait;
    if (auto* c = m_cursorTrigger.get()) c->CursorTarget = UI::CursorTarget::Unknown;
    PuzzleSoundExt::PlayOneShot(m_clickStackSound);
    if (Engine::CanvasGroup* current = m_current.get()) current->gameObject()->SetActive(false);
    Engine::Ref<Letter4Handler> self(this);
    // Closing opens only when the fade from 0 to 1 has finished; the reference covers a letter
    // destroyed meanwhile.
    Utilities::TweenHelper::Fade(m_after.get(), true, 0, 1, m_timeFadeAfter, [self] {
        if (self) self->OpenClose();
    });
}

void Letter4Handler::Reflect(Engine::TypeBuilder<Letter4Handler>& t) {
    t.Base<LetterReceiving>();
    t.Field("m_cursorFinalStep", &Letter4Handler::m_cursorFinalStep);
    t.Field("m_timeFadeAfter", &Letter4Handler::m_timeFadeAfter);
    t.Field("m_finalStepOS", &Letter4Handler::m_finalStepOS);
    t.Field("m_clickStackSound", &Letter4Handler::m_clickStackSound);
}

}  // namespace Tarn::Puzzles
