#pragma once
// A puzzle that shows one of three objects by the state it is entered in (a base of the slot
// locks and the password lock).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

class StatefulPuzzle : public PuzzleBase {
public:
    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_current;
    Engine::Ref<Engine::GameObject> m_after;
    Engine::PersistentEvent<> onPuzzleEnd;

    void OnTransitionStart() override;

    static void Reflect(Engine::TypeBuilder<StatefulPuzzle>& t);

protected:
    void SetBeforePuzzle() { Show(m_before); }
    void SetCurrentPuzzle() { Show(m_current); }
    void SetAfterPuzzle() { Show(m_after); }
    // Solved: the end event, back allowed again for the wait, then Complete.
    Engine::Task<void> PuzzleEnd();

private:
    void Show(const Engine::Ref<Engine::GameObject>& shown);
};

}  // namespace Tarn::Puzzles
