/*
 * Ties one item row to one icon object and handles the icon's trip to the dragging space and back.
 * SetupData supplies the row, Display creates or reuses the icon and hooks up its drag events, and
 * RemoveItem undoes both. The icon's resting position is recorded in Display and restored when a
 * drag ends.
 */
#include "game/Items/ItemStorageSlot.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/Items/IItemDragHandler.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemObject.h"
#include "game/UI/UIManager.h"

namespace Tarn::Items {

bool ItemStorageSlot::IsEmpty() const {
    return !Data || Data->Target.empty();
}

void ItemStorageSlot::Display() {
    if (!Data) return;
    // The icon is created once and reused by later calls until RemoveItem drops it.
    if (!m_itemObj && ItemObjectPrefab) {
        Engine::GameObject* instance = ObjectExtension::AddChild(gameObject(), *ItemObjectPrefab);
        m_itemObj = instance ? instance->GetComponent<ItemObject>() : nullptr;
    }
    ItemObject* icon = m_itemObj.get();
    if (!icon) return;
    icon->Setup(*Data);
    // The slot owns these: whatever they held before is replaced.
    icon->OnBeginDragEvent.Clear();
    // Without clearing, every repeated Display on the same icon would add another handler, and one
    // drag would be reported several times.
    icon->OnEndDragOnNothingEvent.Clear();
    icon->OnEndDragEvent.Clear();
    icon->OnBeginDragEvent.Add(Engine::Callback<ItemObject*>::Bind<&ItemStorageSlot::HandleBeginDrag>(this));
    icon->OnEndDragOnNothingEvent.Add(
        Engine::Callback<ItemObject*>::Bind<&ItemStorageSlot::HandleEndDrageOnNothing>(this));
    icon->OnEndDragEvent.Add(Engine::Callback<ItemObject*>::Bind<&ItemStorageSlot::HandleEndDrag>(this));
    m_initPos = icon->transform()->localPosition();
}

void ItemStorageSlot::RemoveItem() {
    if (ItemObject* icon = m_itemObj.get()) Engine::Object::Destroy(icon->gameObject());
    // Cleared in the same call, so a Display that follows builds a new icon instead of setting up
    // the destroyed one. The row itself is not deleted.
    m_itemObj = {};
    Data = nullptr;
}

void ItemStorageSlot::HandleBeginDrag(ItemObject* icon) {
    if (icon && m_draggingSpace) icon->transform()->SetParent(m_draggingSpace.get(), true);
    if (m_itemDragHandler) m_itemDragHandler->HandleOnItemBeginDrag();
}

void ItemStorageSlot::HandleEndDrag(ItemObject* icon) {
    if (icon) {
        // The parent comes first: m_initPos is relative to the slot, so it only fits once the slot
        // is the parent again.
        icon->transform()->SetParent(transform(), true);
        icon->transform()->SetLocalPosition(m_initPos);
        icon->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    }
    if (m_itemDragHandler) m_itemDragHandler->HandleOnItemEndDrag();
}

Engine::Vector2 ItemStorageSlot::GetScreenPosition() const {
    const Engine::Vector3 world = transform()->position();
    if (UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed())
        if (Engine::Camera* camera = UI::UIManager::I()->Camera()) {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }
    // Without a UI manager or camera the world x and y are returned unprojected, so (3, 4, 0)
    // gives (3, 4).
    return {world.x, world.y};
}

void ItemStorageSlot::Reflect(Engine::TypeBuilder<ItemStorageSlot>& t) {
    t.Field("ItemObjectPrefab", &ItemStorageSlot::ItemObjectPrefab);
    t.Field("Size", &ItemStorageSlot::m_size);
}

}  // namespace Tarn::Items
