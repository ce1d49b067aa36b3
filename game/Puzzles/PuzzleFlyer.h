#pragma once
// A flyer cut in three: the scissors make the first cut, then a tap after each finished cut
// animation makes the next one. Picking up what the cuts free completes it.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/FlyerRule.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
class Collider2D;
}  // namespace Engine

namespace Tarn::Puzzles {

class ClickHandler;

class PuzzleFlyer : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_interactiveParam;
    std::string m_step1Param;
    std::string m_step2Param;
    std::string m_afterParam;
    std::string m_cutsfx_1;
    std::string m_cutsfx_2;
    std::string m_cutsfx_3;
    Engine::Ref<ClickHandler> m_clickEvent;
    Engine::Ref<Engine::Collider2D> m_cursorHoverCollider;
    int m_cutStep = 0;

    void Init() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    // Called by an animation event at the end of each cut.
    void HandleCutAnimateStepFinished();
    void HandleClickEvent();

    static void Reflect(Engine::TypeBuilder<PuzzleFlyer>& t);

protected:
    void AfterPuzzle() override;

private:
    void Fire(const std::string& trigger);
    void SetHover(bool enabled);

    FlyerRule::Cuts m_cuts;
};

}  // namespace Tarn::Puzzles
