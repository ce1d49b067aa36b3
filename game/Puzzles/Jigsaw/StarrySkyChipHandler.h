#pragma once
// The torn star charts. A: once finished the closing line shows (back hidden, still allowed),
// the chips glide home, a timeline plays and the puzzle ends. B: once finished the chips glide
// home, the assembling view animates and its end opens the after view, whose chart the player
// flips; back (open after the first flip) completes the puzzle.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Jigsaw/PuzzleJigsawBase.h"

namespace Engine {
class Animator;
class PlayableDirector;
}  // namespace Engine

namespace Tarn::Puzzles {

class StarrySkyChipHandler_A : public PuzzleJigsawBase {
public:
    Engine::Ref<Engine::PlayableDirector> playableDirector;

    void Init() override;

    static void Reflect(Engine::TypeBuilder<StarrySkyChipHandler_A>& t);

protected:
    Engine::Task<void> Finished() override;
};

class StarrySkyChipHandler_B : public PuzzleJigsawBase {
public:
    Engine::Ref<Engine::Animator> m_animatorCurrent;
    std::string m_paramPlay = "Play";
    Engine::Ref<Engine::Animator> m_animatorAfter;
    std::string m_paramIsFront = "IsFront";
    std::string m_playFXSound;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    // Bound to the end of the assembling view's animation.
    void OnPlayEnd();
    // Bound to the after view's flip button.
    void OnFlip();
    void EnterAfter();

    bool IsFront() const { return m_isFront; }
    bool IsCurrent() const { return m_isCurrent; }

    static void Reflect(Engine::TypeBuilder<StarrySkyChipHandler_B>& t);

protected:
    Engine::Task<void> Finished() override;

private:
    bool m_isFront = true;
    bool m_isCurrent = true;
};

}  // namespace Tarn::Puzzles
