#pragma once
// A letter with one step more: after the last envelope a tap on the stack of papers fades in the
// last view, and only then may it be closed. Its loose papers (chips) are dragged about and stay
// on screen; they join nothing.
#include <string>

#include "game/Puzzles/Letter/LetterReceiving.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn::Puzzles {

class Letter4Handler : public LetterReceiving {
public:
    UI::CursorTarget m_cursorFinalStep = UI::CursorTarget::NPO_Finger;
    float m_timeFadeAfter = 1.0f;
    std::string m_finalStepOS;
    std::string m_clickStackSound;

    void OnTransitionStart() override;

    static void Reflect(Engine::TypeBuilder<Letter4Handler>& t);

protected:
    void OnEnd() override;
    void FinalStep() override;
};

}  // namespace Tarn::Puzzles
