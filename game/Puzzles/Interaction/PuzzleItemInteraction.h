#pragma once
// A puzzle solved by using one item on a drop target: a before look while unsolved, an after
// look once the right item is used; it completes then, or when a pick-up listener has seen its
// last item picked up. The target's handlers are held once, however often the puzzle is entered.
#include <string>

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

class PuzzleItemInteraction : public PuzzleBase {
public:
    Engine::Ref<Engine::GameObject> m_before;
    Engine::Ref<Engine::GameObject> m_after;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<void> OnBackStart() override;

    virtual void HandleItemInteractived(const std::string& itemKey);
    virtual void HandleItemInteractiveFailed(const std::string& itemKey);
    virtual void OnItemAllPicked();

    static void Reflect(Engine::TypeBuilder<PuzzleItemInteraction>& t);

    Engine::Ref<Items::ItemInteractivable> m_itemInteractivable;
    Engine::Ref<ItemPickupListener> m_itemsPickupListener;
    std::string m_itemInteractivedSound;

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;
    void Complete() override;

    void Switch(bool isEnd);
    void SetItemInteractivable(bool interactivable);
    void AddTargetHandlers();
    void RemoveTargetHandlers();
    // The base completion, one frame later.
    void CompleteNow();

private:
    Engine::Task<void> CompleteNextFrame();
};

}  // namespace Tarn::Puzzles
