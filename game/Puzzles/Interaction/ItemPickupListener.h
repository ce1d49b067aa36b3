#pragma once
// Waits until every listed scene item has been picked up, across visits.
#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Items {
class ItemSceneObject;
}

namespace Tarn::Puzzles {

class ItemPickupListener : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Items::ItemSceneObject>> m_itemsNeedPickup;
    Engine::ListenerList<> OnItemAllPicked;

    bool HasAny() const { return !m_itemsNeedPickup.empty(); }
    void StartListen();
    void StopListen();
    void SetActiveItems(bool isActive);
    // For scene events: the waiting items shown or hidden.
    void ShowItems() { SetActiveItems(true); }
    void HideItems() { SetActiveItems(false); }

    static void Reflect(Engine::TypeBuilder<ItemPickupListener>& t);

protected:
    void Start() override;

private:
    void OnPicked(Items::ItemSceneObject* item);
};

}  // namespace Tarn::Puzzles
