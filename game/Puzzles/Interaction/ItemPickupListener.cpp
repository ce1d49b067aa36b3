/*
 * Removes scene items from a waiting list as they are picked up and invokes OnItemAllPicked when
 * the list runs empty. Start hooks each item, and each pickup leads back to OnPicked, the one
 * place here where the list shrinks and is tested.
 */
#include "game/Puzzles/Interaction/ItemPickupListener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/Items/ItemSceneObject.h"

namespace Tarn::Puzzles {

void ItemPickupListener::Start() {
    StartListen();
}

void ItemPickupListener::StartListen() {
    for (const auto& ref : m_itemsNeedPickup) {
        Items::ItemSceneObject* item = ref.get();
        if (!item) continue;
        // Both are held as Refs so that a callback running after the listener is gone does
        // nothing.
        Engine::Ref<ItemPickupListener> self(this);
        Engine::Ref<Items::ItemSceneObject> picked(item);
        static const int kPicked = 0;
        item->OnPickupToStorage.Add(Engine::Callback<>::Make(this, &kPicked, [self, picked] {
            if (self) self->OnPicked(picked.get());
        }));
    }
}

void ItemPickupListener::OnPicked(Items::ItemSceneObject* item) {
    auto it = std::find_if(m_itemsNeedPickup.begin(), m_itemsNeedPickup.end(),
                           [item](const auto& ref) { return ref.get() == item; });
    if (it != m_itemsNeedPickup.end()) m_itemsNeedPickup.erase(it);
    // Items destroyed some other way no longer count.
    std::erase_if(m_itemsNeedPickup, [](const auto& ref) { return !ref; });
    // Tested only on a pickup: a list that starts empty, or whose last item is destroyed, does not
    // invoke the event by itself.
    if (m_itemsNeedPickup.empty()) OnItemAllPicked.Invoke();
}

void ItemPickupListener::StopListen() {
    for (const auto& ref : m_itemsNeedPickup)
        if (Items::ItemSceneObject* item = ref.get()) item->OnPickupToStorage.Clear();
}

void ItemPickupListener::SetActiveItems(bool isActive) {
    // Picked items have left the list, so showing the rest does not bring them back.
    for (const auto& ref : m_itemsNeedPickup)
        if (Items::ItemSceneObject* item = ref.get()) item->gameObject()->SetActive(isActive);
}

void ItemPickupListener::Reflect(Engine::TypeBuilder<ItemPickupListener>& t) {
    t.Field("m_itemsNeedPickup", &ItemPickupListener::m_itemsNeedPickup);
    t.Method("ShowItems", &ItemPickupListener::ShowItems);
    t.Method("HideItems", &ItemPickupListener::HideItems);
}

}  // namespace Tarn::Puzzles
