#pragma once
// A drop target that takes any item and leaves the decision to its owner: a drop reports the
// key through OnItemInteractived and the item stays held. Inert while Interactivable is false.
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

    static void Reflect(Engine::TypeBuilder<ItemInteractivableBasic>& t);

protected:
    ItemHoverEffect* Effect();
    void EffectHoverOver();
};

}  // namespace Tarn::Items
