#pragma once
// An item puzzle that plays animator triggers on entry and on the item use, and may hold its
// completion until the interaction animation reports its end.
#include <string>

#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
}

namespace Tarn::Puzzles {

class PuzzleItemAnimateTrigger : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_beforeParam;
    std::string m_currentParam;
    std::string m_interactiveParam;
    std::string m_afterParam;
    bool m_performModeAfterItemInteractived = true;
    bool m_completeAtAnimateFinished = false;

    void HandleItemInteractived(const std::string& itemKey) override;
    // Called by an animation event at the end of the interaction animation.
    void AnimateFinishedCall() { m_animateFinished = true; }

    static void Reflect(Engine::TypeBuilder<PuzzleItemAnimateTrigger>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void Complete() override;

private:
    void Fire(const std::string& param);
    Engine::Task<void> CompleteWhenAnimated();
    bool m_animateFinished = false;
};

}  // namespace Tarn::Puzzles
