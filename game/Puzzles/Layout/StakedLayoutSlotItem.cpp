/*
 * Moves an item between slots by dragging its visual. OnBeginDrag saves the visual's look and
 * place and puts it on the drag layer, OnDrag follows the pointer, and OnEndDrag looks for a slot
 * under the release point and hands the item over. The target slot shows its own visual for the
 * same key, so this one goes back to its home slot whether or not the drop succeeded.
 * m_draggingPointerId ties the three steps to one pointer.
 */
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Layout/DragFollow.h"
#include "game/Puzzles/Layout/StakedLayoutSlot.h"

namespace Tarn::Puzzles {

void StakedLayoutSlotItem::Init(StakedLayoutSlot* slot) {
    m_slot = slot;
}

void StakedLayoutSlotItem::PerformShow() {
    if (!m_performFadeIn) return;
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        image->SetEnabled(true);
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        // Runs on unscaled time, so the fade also plays while the game time is stopped.
        Engine::UITweens::DOFade(image, 1, 0.5f).SetUpdate(true);
    }
}

void StakedLayoutSlotItem::OnPointerDown(Engine::PointerEventData&) {
    // Paired with OnPointerUp, so the broadcast setting also covers a press that never becomes a
    // drag.
    if (m_draggable) PuzzleDragLock::SetBroadcast(false);
}

void StakedLayoutSlotItem::OnPointerUp(Engine::PointerEventData&) {
    if (m_draggable) PuzzleDragLock::SetBroadcast(true);
}

void StakedLayoutSlotItem::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!m_draggable || eventData.button != Engine::PointerEventData::InputButton::Left ||
        Engine::Input::touchCount() > 1)
        return;
    // Stored only after the checks above, so a refused pointer cannot take over a drag that is
    // already running.
    m_draggingPointerId = eventData.pointerId;
    gameObject()->SetActive(true);
    m_image = GetComponent<Engine::Image>();
    Engine::Image* image = m_image.get();
    Engine::Image* dragObj = m_dragObj.get();
    if (image) {
        // The idle sprite has to be saved before the drag sprite replaces it, since ReturnHome
        // restores it.
        m_idleSprite = image->sprite();
        if (dragObj) image->SetSprite(dragObj->sprite());
    }
    // Position and size are read before the resize and the change of parent. The position is local
    // to the home slot: a saved (10, 5) means nothing under the drag layer's parent.
    m_originPosition = transform()->localPosition();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (rect) m_originSize = rect->sizeDelta();
    if (dragObj) {
        if (auto* dragRect = dragObj->GetComponent<Engine::RectTransform>(); rect && dragRect)
            rect->SetSizeDelta(dragRect->sizeDelta());
        transform()->SetParent(dragObj->transform()->parent(), true);
    }
    PuzzleSoundExt::PlayOneShot(ItemPickUpSound);
    if (StakedLayoutSlot* home = m_slot.get()) home->BeginDragItem();
    if (m_inputLocker.IsApplied()) Engine::Debug::LogWarning("Seems begin drag before end drag...", this);
    m_inputLocker.Apply();
}

void StakedLayoutSlotItem::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != m_draggingPointerId || !m_draggable) return;
    FollowPointer(*this, eventData, currentVelocity, kSmoothTime);
}

void StakedLayoutSlotItem::OnEndDrag(Engine::PointerEventData& eventData) {
    m_inputLocker.Release();
    // Only the finger that carried the visual brings it home; an ignored second finger never
    // moved it.
    if (eventData.pointerId != m_draggingPointerId) return;
    m_draggingPointerId = kNoPointer;
    Engine::Ref<StakedLayoutSlotItem> self(this);
    if (m_draggable) {
        PuzzleSoundExt::PlayOneShot(ItemPutDownSound);
        // The raycast gets a fresh event that carries only the release position.
        Engine::PointerEventData release;
        release.position = eventData.position;
        std::vector<Engine::RaycastResult> hits;
        if (!Inputs::InputManager::IsDestroyed())
            Inputs::InputManager::I()->raycastHandler().GetEventSystemCast(release, hits);
        StakedLayoutSlot* target = nullptr;
        // Hits without a slot are passed over, and the first slot found ends the search even if it
        // cannot take the item; slots beneath it are not tried.
        for (const Engine::RaycastResult& hit : hits) {
            Engine::GameObject* go = hit.gameObject.get();
            if (go && (target = go->GetComponent<StakedLayoutSlot>())) break;
        }
        // Released over its own home slot, the visual is refused, because that slot still counts
        // it as standing there, and it just goes back.
        if (target && target->Placable(ItemKey)) {
            gameObject()->SetActive(false);
            // The home slot is emptied before the target is filled, so listeners of the target's
            // OnCorrect never see the item in two slots at once.
            if (StakedLayoutSlot* home = m_slot.get()) home->PickUp(ItemKey);
            target->HandleItemInteractived(ItemKey, true, false);
        }
    }
    // The placement runs listeners that may destroy this visual, so it is tested before going
    // home.
    if (!self) return;
    ReturnHome();
}

void StakedLayoutSlotItem::ReturnHome() {
    StakedLayoutSlot* home = m_slot.get();
    // The parent comes first, because the saved position is local to the home slot. Drag listeners
    // are told last, when place, size and sprite are restored.
    if (home) transform()->SetParent(home->transform(), true);
    transform()->SetLocalPosition(m_originPosition);
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->SetSizeDelta(m_originSize);
    if (Engine::Image* image = m_image.get()) image->SetSprite(m_idleSprite);
    if (home) home->EndDragItem();
}

void StakedLayoutSlotItem::Reflect(Engine::TypeBuilder<StakedLayoutSlotItem>& t) {
    t.Field("ItemKey", &StakedLayoutSlotItem::ItemKey);
    t.Field("m_dragObj", &StakedLayoutSlotItem::m_dragObj);
    t.Field("m_performFadeIn", &StakedLayoutSlotItem::m_performFadeIn);
    t.Field("ItemPickUpSound", &StakedLayoutSlotItem::ItemPickUpSound);
    t.Field("ItemPutDownSound", &StakedLayoutSlotItem::ItemPutDownSound);
    t.Field("ItemSetupSound", &StakedLayoutSlotItem::ItemSetupSound);
}

}  // namespace Tarn::Puzzles
