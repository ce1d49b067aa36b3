#pragma once
// A drop target that takes any item and leaves the decision to its owner: a drop reports the
// key through OnItemInteractived and the item stays held. Inert while Interactivable is false.
//
// A drop is one operation: the listeners of OnItemInteractived run inside it, and the one that
// uses the item answers with TakeItem() before it returns. Targets that consume items
// (ItemInteractivable) give the item up only when it was taken, so a drop nobody uses (a puzzle
// that is leaving, a slot that is occupied) leaves it in the backpack.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Items/IItemInteractivable.h"

namespace Tarn::Items {

class ItemHoverEffect;

class ItemInteractivableBasic : public Engine::MonoBehaviour, public IItemInteractivable {
public:
    bool m_interactivable = false;
    Engine::ListenerList<ItemObject*> OnHoverEnterEvent;
    Engine::ListenerList<ItemObject*> OnHoverEvent;
    Engine::ListenerList<ItemObject*> OnHoverOverEvent;
    Engine::ListenerList<const std::string&> OnItemInteractived;
    Engine::ListenerList<const std::string&> OnItemInteractiveFailed;

    void OnHoverEnter(ItemObject* item) override;
    void OnHover(ItemObject* item) override;
    void OnHoverOver(ItemObject* item) override;
    void OnEndDrag(ItemObject* item) override;
    bool Interactivable() const override { return m_interactivable; }
    void SetInteractivable(bool value) { m_interactivable = value; }
    // Called by a listener of OnItemInteractived that uses the dropped item; outside a drop it
    // does nothing.
    void TakeItem();

    static void Reflect(Engine::TypeBuilder<ItemInteractivableBasic>& t);

protected:
    ItemHoverEffect* Effect();
    void EffectHoverOver();
    // Raises OnItemInteractived with the key and answers whether a listener took the item.
    bool OfferItem(const std::string& key);

private:
    // Open while a drop is being decided; set by TakeItem.
    bool m_offerOpen = false;
    bool m_taken = false;
};

}  // namespace Tarn::Items
