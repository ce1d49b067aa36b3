#pragma once
// A placing puzzle of staked layout slots: it passes when every slot that expects an item shows
// it, checked whenever a slot becomes correct, and completes then or once a pick-up listener has
// seen its last item picked up.
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class GameObject;
}

namespace Tarn::Puzzles {

class ItemPickupListener;
class StakedLayoutSlot;

class PuzzleStakedLayout : public PuzzleBase {
public:
    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_current;
    Engine::Ref<Engine::GameObject> m_after;
    Engine::Ref<ItemPickupListener> m_itemsPickupListener;
    std::vector<Engine::Ref<StakedLayoutSlot>> m_slots;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<void> OnBackStart() override;
    virtual void PuzzleEnd();
    virtual bool IsPassPuzzleCondition() const;

    static void Reflect(Engine::TypeBuilder<PuzzleStakedLayout>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void SetBackButton(bool shown);

private:
    void OnSlotCorrected();
    void HandleItemBeginDragEvent();
    void HandleItemEndDragEvent();
    void OnItemAllPicked();
    bool m_waitingForPickups = false;
};

}  // namespace Tarn::Puzzles
