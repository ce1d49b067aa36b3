#pragma once
// The torn newspaper: all chips shown; once finished the chips glide home, the newspaper's
// animator plays and the closing line shows; the player then leaves with back, which completes
// the puzzle. Back while still assembling leaves it unsolved.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Jigsaw/PuzzleJigsawBase.h"

namespace Engine {
class Animator;
}

namespace Tarn::Puzzles {

class NewspaperChipHandler : public PuzzleJigsawBase {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_paramPlay;
    std::string m_paramEnd;
    float m_delayEnd = 1.0f;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    // The picture is finished and its closing line shown.
    bool IsShownFinished() const { return m_isFinished; }

    static void Reflect(Engine::TypeBuilder<NewspaperChipHandler>& t);

protected:
    Engine::Task<void> Finished() override;

private:
    // Hides the base's flag of the same name, which only says the finish has started.
    bool m_isFinished = false;
};

}  // namespace Tarn::Puzzles
