#pragma once
// The order dish: the order ticket is placed on its spot and the bell rung to call the cart with
// the dish. Rung without the ticket the bell only complains; ringing it StepAchievement times in
// all unlocks an achievement. Picking up what the cart brings completes the puzzle.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"
#include "game/Puzzles/OrderDish/BellRule.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Tarn::Puzzles {

class PuzzleOrderDish : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_ticketTrigger;
    std::string m_bellClickedTrigger;
    std::string m_afterTrigger;
    Engine::Ref<Engine::Animator> m_bellAnimator;
    Engine::Ref<Engine::Button> m_bell;
    std::string m_noTicketBellOS;
    std::string m_bellClickSound;
    std::string m_cartShowUpSound;
    int m_bellClicked = 0;
    std::string m_achievementName;
    int StepAchievement = 11;

    bool TicketPlaced() const { return m_rule.ticketPlaced(); }

    void HandleItemInteractived(const std::string& itemKey) override;
    void HandleBellClicked();
    // Called by an animation event when the cart comes into view.
    void OnCartShowUp();

    static void Reflect(Engine::TypeBuilder<PuzzleOrderDish>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;

private:
    void SetBellInteractable(bool interactable);
    void UnhookBell();

    BellRule::Bell m_rule;
};

}  // namespace Tarn::Puzzles
