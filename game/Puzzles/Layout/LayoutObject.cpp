/*
 * Turns pointer and drag callbacks into sprite swaps, sounds and moves between positions, and an
 * item drop into a new key, sprite and flag event. Beginning a drag saves the shown sprite and
 * applies the input lock; ending it releases the lock, restores the sprite and raycasts for a
 * position. The position holding the object hears of item changes through OnItemUpdate and of
 * moves through PickUp and Place.
 */
#include "game/Puzzles/Layout/LayoutObject.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Layout/DragFollow.h"
#include "game/Puzzles/Layout/LayoutPosition.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void LayoutObject::Awake() {
    if (Items::ItemInteractivableBasic* target = m_itemIteractivable.get())
        target->OnItemInteractived.Add(
            Engine::Callback<const std::string&>::Bind<&LayoutObject::HandleItemIteractived>(this));
    m_image = GetComponent<Engine::Image>();
    m_dragSprite = m_dragBeforeSprite;
}

void LayoutObject::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* image = m_image.get()) image->SetSprite(sprite);
}

void LayoutObject::HandleItemIteractived(const std::string& itemKey) {
    if (Items::ItemInteractivableBasic* target = m_itemIteractivable.get()) target->TakeItem();
    // The key must change before OnItemUpdate runs, because the position's hook copies ItemKey
    // from this object and then has the puzzle check it.
    ItemKey = itemKey;
    m_dragSprite = m_dragAfterSprite;
    ShowSprite(m_afterSprite);
    m_itemIteractived = true;
    // The callback can run the pass check and end the puzzle, so the object may be gone when it
    // returns. The reference is tested before members are used again.
    Engine::Ref<LayoutObject> self(this);
    if (OnItemUpdate) OnItemUpdate();
    if (!self) return;
    UpdateFlag(ItemInteractivedFlag);
    PuzzleSoundExt::PlayOneShot(ItemInteractivedSound);
}

void LayoutObject::UpdateFlag(const std::string& flagKey) {
    if (!m_itemIteractived || flagKey.empty()) return;
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Flag, Common::ActionState::End, flagKey));
}

void LayoutObject::OnPointerDown(Engine::PointerEventData&) {
    if (m_draggable) PuzzleDragLock::SetBroadcast(false);
}

void LayoutObject::OnPointerUp(Engine::PointerEventData&) {
    if (m_draggable) PuzzleDragLock::SetBroadcast(true);
}

void LayoutObject::OnBeginDrag(Engine::PointerEventData&) {
    if (!m_draggable) return;
    // The sprite is read at each drag start rather than fixed in Awake, since an item drop may
    // have changed it.
    if (Engine::Image* image = m_image.get()) m_idleSprite = image->sprite();
    ShowSprite(m_dragSprite);
    PuzzleSoundExt::PlayOneShot(ItemPickUpSound);
    m_inputLocker.Apply();
}

void LayoutObject::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_draggable) return;
    FollowPointer(*this, eventData, currentVelocity, kSmoothTime);
}

void LayoutObject::OnEndDrag(Engine::PointerEventData& eventData) {
    // Released whatever happened meanwhile: a puzzle that shut down mid-drag must not keep them.
    m_inputLocker.Release();
    if (!m_draggable) return;
    ShowSprite(m_idleSprite);
    PuzzleSoundExt::PlayOneShot(ItemPutDownSound);
    Engine::PointerEventData release;
    release.position = eventData.position;
    std::vector<Engine::RaycastResult> hits;
    if (!Inputs::InputManager::IsDestroyed())
        Inputs::InputManager::I()->raycastHandler().GetEventSystemCast(release, hits);
    LayoutPosition* target = nullptr;
    // Hits without a LayoutPosition are passed over, and the first hit that has one wins. If none
    // has, target ends as null.
    for (const Engine::RaycastResult& hit : hits) {
        Engine::GameObject* go = hit.gameObject.get();
        if (go && (target = go->GetComponent<LayoutPosition>())) break;
    }
    LayoutPosition* from = GetComponentInParent<LayoutPosition>(true);
    // The old position is emptied before the new one is filled, because Place triggers the
    // puzzle's check and the old key must not count by then. Moving from A to a free B clears A's
    // key, then sets B's. A missed or occupied target puts the object back in A, which also
    // announces a placement.
    if (target && target->IsFree()) {
        if (from) from->PickUp(this);
        target->Place(this);
    } else if (from) {
        from->Place(this);
    }
}

void LayoutObject::Reflect(Engine::TypeBuilder<LayoutObject>& t) {
    t.Field("ItemKey", &LayoutObject::ItemKey);
    t.Field("m_dragBeforeSprite", &LayoutObject::m_dragBeforeSprite);
    t.Field("m_dragAfterSprite", &LayoutObject::m_dragAfterSprite);
    t.Field("m_afterSprite", &LayoutObject::m_afterSprite);
    t.Field("m_itemIteractivable", &LayoutObject::m_itemIteractivable);
    t.Field("ItemInteractivedFlag", &LayoutObject::ItemInteractivedFlag);
    t.Field("ItemInteractivedSound", &LayoutObject::ItemInteractivedSound);
    t.Field("ItemPickUpSound", &LayoutObject::ItemPickUpSound);
    t.Field("ItemPutDownSound", &LayoutObject::ItemPutDownSound);
}

}  // namespace Tarn::Puzzles
