#pragma once
// A puzzle solved by one touch: the touch swaps the before object for the after object, plays
// the one-touch sound and completes the puzzle 1.5 s later.
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

class PuzzleOneTouch : public PuzzleBase {
public:
    static constexpr float kEndDelay = 1.5f;  // seconds of game time

    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_after;

    void OnTransitionStart() override;
    // For the scene's touch event.
    void TriggerOneTouchEnd();

    static void Reflect(Engine::TypeBuilder<PuzzleOneTouch>& t);

protected:
    void BeforePuzzle() override {}
    void CurrentPuzzle() override {}
    void AfterPuzzle() override {}
    Engine::Routine PuzzleEnd();

private:
    void Switch(bool isEnd);
};

}  // namespace Tarn::Puzzles
