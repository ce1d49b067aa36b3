/*
 * Picks a cursor from the area's m_type first and then from the states passed in; the choice holds
 * until the next call, so callers must repeat it whenever a state changes.
 */
#include "game/Puzzles/Letter/LetterCursorHoverableBehaviour.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<LetterCursorHoverableBehaviour> kLetterCursorHoverableBehaviourComponent;
}

void LetterCursorHoverableBehaviour::SetHoverObjectType(PuzzleState puzzleState,
                                                        EnvelopeState envelopeState) {
    switch (m_type) {
        case LetterCursorType::Exit:
            // During the current puzzle the return hand waits for the envelope's End; in any other
            // puzzle state it shows at once. Current with Back gives Unknown, for example.
            if (puzzleState != PuzzleState::Current || envelopeState == EnvelopeState::End)
                CursorTarget = UI::CursorTarget::Puzzle_Return;
            else
                CursorTarget = UI::CursorTarget::Unknown;
            break;
        case LetterCursorType::Trigger:
            // The puzzle state plays no part here. Back already shows the grab hand, although the
            // envelope is still turning then.
            if (envelopeState == EnvelopeState::Front)
                CursorTarget = UI::CursorTarget::Puzzle_Finger;
            else if (envelopeState == EnvelopeState::Back || envelopeState == EnvelopeState::Before)
                CursorTarget = UI::CursorTarget::Puzzle_Grab;
            else
                CursorTarget = UI::CursorTarget::Unknown;
            break;
        default:
            // An area whose type was left at Unknown shows no special hand.
            CursorTarget = UI::CursorTarget::Unknown;
            break;
    }
}

void LetterCursorHoverableBehaviour::Reflect(Engine::TypeBuilder<LetterCursorHoverableBehaviour>& t) {
    t.Base<UI::CursorHoverableBehaviour>();
    t.Field("m_type", &LetterCursorHoverableBehaviour::m_type);
}

}  // namespace Tarn::Puzzles
