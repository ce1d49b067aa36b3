#pragma once
// The barbecue maze: an item puzzle whose piece is dragged through a maze to its goal; the goal
// plays the final step (the piece hidden, back withheld, an animation, the final monologue and
// the authored event that reveals what is to be picked up). Backing out mid-drag lets go of the
// piece first.
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Puzzles {

class ItemPickupListener;
class PuzzleBBQDraggable;

class PuzzleBBQ : public PuzzleItemInteraction, public UI::ICursorHoverable {
public:
    Engine::Ref<PuzzleBBQDraggable> bbqDraggable;
    Common::AnimationTrigger animatorTrigger;
    Engine::Ref<ItemPickupListener> itemListener;
    Engine::PersistentEvent<> onItemInteracted;
    Engine::PersistentEvent<> onFinalStep;

    void Init() override;
    void OnTransitionEnd() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    Engine::Task<void> OnBackStart() override;
    void FinalStep();
    bool finalStepRun() const { return m_finalSteps > 0; }
    int finalSteps() const { return m_finalSteps; }

    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;

    static void Reflect(Engine::TypeBuilder<PuzzleBBQ>& t);

protected:
    void CurrentPuzzle() override;

private:
    bool m_itemInteracted = false;
    int m_finalSteps = 0;
};

}  // namespace Tarn::Puzzles
