#pragma once
// A puzzle hosting a box-moving game (the toy box's pipe pad or the suitcase): it runs the game
// while the puzzle is current, hands it the gamepad, opens the box when the game is won and
// completes once the reward inside has been picked up. While a box is dragged the gamepad is
// muted; whatever way the puzzle is left, it is unmuted again.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Animator;
}

namespace Tarn::Puzzles {

class ItemPickupListener;

namespace ToyBox {
class MoveBoxGame;
}

class PuzzlePushBox : public PuzzleBase {
public:
    Engine::Ref<ToyBox::MoveBoxGame> m_pushBoxController;
    Engine::Ref<ItemPickupListener> m_itemsPickupListener;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_openTrigger;
    std::string m_afterTrigger;
    std::string UnlockSound;

    Engine::Task<void> OnBackStart() override;
    void OnPend() override;
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override;
    void OnTriggerRelease() override;

    void OpenBox();
    void EnterPerformMode();
    void OnBoxMoving();
    void OnBoxMovingEnd();
    virtual void OnItemAllPicked();

    static void Reflect(Engine::TypeBuilder<PuzzlePushBox>& t);

protected:
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void Complete() override;
    void OnDisable() override;

private:
    Engine::Task<void> CompleteNextFrame();
    void SetMuted(bool muted);
    void SetAnimatorTrigger(const std::string& trigger);

    bool m_muted = false;
};

}  // namespace Tarn::Puzzles
