/*
 * Holds a borrowed item row together with the icon that stands for it, and offers the slot to
 * directional selection through ITarnSelectable. The setters only store values, so nothing appears
 * until Display is called.
 */
#pragma once
// One slot of the backpack bar: shows an item's icon and takes it back after a drag.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"

namespace Engine {
class Prefab;
class Transform;
}  // namespace Engine

namespace Tarn::Items {

class IItemDragHandler;
class ItemData;
class ItemObject;

class ItemStorageSlot : public Engine::MonoBehaviour, public Inputs::ITarnSelectable {
public:
    // Not owned: the row must outlive its stay in the slot. Null means empty, and so does a row
    // whose Target is empty.
    ItemData* Data = nullptr;
    std::shared_ptr<Engine::Prefab> ItemObjectPrefab;
    Engine::Ref<ItemObject> m_itemObj;
    // Local position of the icon under the slot, valid only after Display has set up an icon.
    Engine::Vector3 m_initPos;
    Engine::Ref<Engine::Transform> m_draggingSpace;
    IItemDragHandler* m_itemDragHandler = nullptr;
    Engine::Vector2 m_size{100, 100};

    bool IsEmpty() const;
    void Display();
    void RemoveItem();
    void HandleBeginDrag(ItemObject* icon);
    // Does nothing; the return to the slot happens in HandleEndDrag.
    void HandleEndDrageOnNothing(ItemObject*) {}
    void HandleEndDrag(ItemObject* icon);
    void SetupData(ItemData* data) { Data = data; }
    void SetDraggingSpace(Engine::Transform* space) { m_draggingSpace = space; }
    void SetItemDragHandler(IItemDragHandler* handler) { m_itemDragHandler = handler; }
    ItemObject* Icon() const { return m_itemObj.get(); }

    Engine::Vector2 GetScreenPosition() const override;
    Engine::Vector2 Size() const override { return m_size; }
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    static void Reflect(Engine::TypeBuilder<ItemStorageSlot>& t);
};

}  // namespace Tarn::Items
