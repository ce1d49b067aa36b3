/*
 * Declares a drop-target puzzle whose progress is held by the unlock objects themselves, not by a
 * counter. The scene fills the public references and the unlock list through Reflect, and the drop
 * handlers work through that list. Subclasses can replace the pass condition.
 */
#pragma once
// A puzzle where each listed item, used on the drop target, shows its own unlock object and
// sets its flag; it completes once every unlock object is shown.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class GameObject;
}
namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class ItemPickupListener;

class PuzzleMultiItemInteraction : public PuzzleBase {
public:
    // One entry ties an item key to what its use sets off. Keys need not be unique: entries with
    // the same key fire together.
    struct UnlockData {
        std::string ItemKey;
        Engine::Ref<Engine::GameObject> UnlockObj;
        std::string ItemInteractivedSound;
        std::string ItemInteractivedFlag;

        static void Reflect(Engine::TypeBuilder<UnlockData>& t);
    };

    Engine::Ref<Items::ItemInteractivable> m_itemInteractivable;
    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_after;
    std::vector<UnlockData> m_unlockList;
    // Optional: without it, or with nothing in it, passing the condition ends the puzzle directly.
    Engine::Ref<ItemPickupListener> m_itemsPickupListener;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<void> OnBackStart() override;
    virtual bool IsPassPuzzleCondition() const;

    static void Reflect(Engine::TypeBuilder<PuzzleMultiItemInteraction>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void PuzzleEnd();

private:
    void PuzzleInit();
    void Switch(bool isEnd);
    void SetItemInteractivable(bool interactivable);
    void HandleItemInteractived(const std::string& itemKey);
    void HandleItemInteractiveFailed(const std::string& itemKey);
    void RemoveTargetHandlers();
    void OnAllPicked();
    // Set when the pick-up subscription is made and not cleared afterwards, so there is at most
    // one per puzzle object.
    bool m_waitingForPickups = false;
};

}  // namespace Tarn::Puzzles
