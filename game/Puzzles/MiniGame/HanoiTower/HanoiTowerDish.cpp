/*
 * Follows a pointer with the dish and remembers two slots: the one the dish belongs to and the one
 * now under the pointer. Pressing records the grip offset, beginning a drag claims the pointer,
 * and each drag step moves the dish and looks for a slot again. Ending the drag sends both slot
 * positions to the listeners, whose answer comes back through MoveResult. The gamepad is muted
 * from the start of the drag until it ends or the controller releases it.
 */
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerDish.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerGamepad.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerSlot.h"

namespace Tarn::Puzzles {

namespace HanoiTowerGamepad {
void SetMuted(bool muted) {
    // Releasing drags in OnDisable also leads here, possibly after the input manager has been
    // destroyed, so that is checked before the instance is used.
    if (Inputs::InputManager::IsDestroyed()) return;
    Inputs::GamepadHandler* pad = Inputs::InputManager::I()->gamepadHandler();
    if (Inputs::GamepadInputBroadcaster* broadcaster = pad ? pad->inputBroadcaster() : nullptr)
        broadcaster->DisableBroadcast = muted;
}
}  // namespace HanoiTowerGamepad

void HanoiTowerDish::CacheParts() {
    // Looks up only what is still empty, so an image set by content is kept and repeated calls are
    // cheap. SetIsDraggableObject calls this too, so the controller's Init need not wait for
    // Start.
    if (!m_rect) m_rect = GetComponent<Engine::RectTransform>();
    if (!m_image) m_image = GetComponent<Engine::Image>();
    if (!m_collider) m_collider = GetComponent<Engine::Collider2D>();
}

void HanoiTowerDish::Start() {
    CacheParts();
}

HanoiTowerSlot* HanoiTowerDish::preSlot() const {
    return m_preSlot.get();
}

HanoiTowerSlot* HanoiTowerDish::currentSlot() const {
    return m_currentSlot.get();
}

void HanoiTowerDish::MoveDish(HanoiTowerSlot* slot) {
    // Both slots are set because this places the dish without a drag; there is no pending target
    // to confirm.
    m_preSlot = slot;
    m_currentSlot = slot;
}

void HanoiTowerDish::MoveResult(bool isSuccess) {
    // Only an accepted move advances m_preSlot. After a refusal it still names the slot the dish
    // belongs to, which the next drag will report as its origin.
    if (!isSuccess)
        transform()->SetSiblingIndex(m_currentSiblingIndex);
    else
        m_preSlot = m_currentSlot;
}

void HanoiTowerDish::SetIsDraggableObject(bool draggable) {
    CacheParts();
    if (Engine::Collider2D* collider = m_collider.get()) collider->SetEnabled(draggable);
    if (Engine::Image* image = m_image.get()) image->SetRaycastTarget(draggable);
}

void HanoiTowerDish::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* image = m_image.get(); image && sprite) image->SetSprite(sprite);
}

Engine::Vector3 HanoiTowerDish::SetDraggedPosition(const Engine::PointerEventData& eventData,
                                                   bool isSetPosition) {
    CacheParts();
    // Starting from the dish's own position gives a usable point when there is no rect. The
    // returned point leaves out m_offset, even when the dish is moved.
    Engine::Vector3 point = transform()->position();
    if (Engine::RectTransform* rect = m_rect.get())
        Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position,
                                                                         eventData.pressEventCamera(), point);
    if (isSetPosition) transform()->SetPosition(point + m_offset);
    return point;
}

HanoiTowerSlot* HanoiTowerDish::GetRayIntersection(const Engine::PointerEventData& eventData) const {
    if (Inputs::InputManager::IsDestroyed()) return nullptr;
    Engine::PointerEventData probe;
    probe.position = eventData.position;
    std::vector<Engine::RaycastResult> hits;
    Inputs::InputManager::I()->raycastHandler().GetEventSystemCast(probe, hits);
    // Returns the first hit that carries a slot. Hits without one, such as a dish lying over the
    // slot, are passed over and do not block it.
    for (const Engine::RaycastResult& hit : hits)
        if (Engine::GameObject* go = hit.gameObject.get())
            if (auto* slot = go->GetComponent<HanoiTowerSlot>()) return slot;
    return nullptr;
}

void HanoiTowerDish::OnPointerDown(Engine::PointerEventData& eventData) {
    ShowSprite(m_spriteDarg);
    // Keeps the dish from jumping to the pointer. With the dish at x 10 and the press at x 7 the
    // offset is 3, so a pointer at x 20 puts the dish at x 23. Passing false leaves the dish in
    // place while this is measured.
    m_offset = transform()->position() - SetDraggedPosition(eventData, false);
    HanoiTowerSlot* slot = m_preSlot.get();
    // Alone on its slot the dish lifts from the basket, on another dish from porcelain.
    PuzzleSoundExt::PlayOneShot(slot && slot->Count() < 2 ? m_pickUpFromBasketSound
                                                          : m_pickUpFromPorcelainSound);
}

void HanoiTowerDish::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Returning here leaves the pointer id unclaimed, so the drag and end events of that gesture
    // are ignored and no drop is reported.
    if (eventData.button != Engine::PointerEventData::InputButton::Left || Engine::Input::touchCount() > 1)
        return;
    m_draggingPointerId = eventData.pointerId;
    // Has to be saved before BeginDragEvent, whose listener gives the dish another parent and so
    // another sibling index.
    m_currentSiblingIndex = transform()->GetSiblingIndex();
    BeginDragEvent.Invoke(this);
    HanoiTowerGamepad::SetMuted(true);
}

void HanoiTowerDish::OnDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != m_draggingPointerId) return;
    SetDraggedPosition(eventData, true);
    // Becomes empty when the pointer is over no slot, and the drop is then reported with Unknown
    // as its target.
    m_currentSlot = GetRayIntersection(eventData);
}

void HanoiTowerDish::OnPointerUp(Engine::PointerEventData&) {
    ShowSprite(m_spriteIdle);
    // With no slot under the pointer, the sound is chosen by the slot the dish came from. Another
    // slot's count does not include this dish yet, since the controller adds it only in answer to
    // SwitchSlotEvent: 0 gives the basket sound, 1 or more the porcelain one.
    HanoiTowerSlot* looked = m_currentSlot ? m_currentSlot.get() : m_preSlot.get();
    PuzzleSoundExt::PlayOneShot(looked && looked->Count() > 0 ? m_putDownFromPorcelainSound
                                                              : m_putDownFromBasketSound);
}

void HanoiTowerDish::OnEndDrag(Engine::PointerEventData& eventData) {
    if (eventData.pointerId != m_draggingPointerId) return;
    // Cleared before the event, so IsDragging is already false for the listeners and a CancelDrag
    // from one of them would do nothing.
    m_draggingPointerId = kNoPointer;
    const HanoiTowerSlot* from = m_preSlot.get();
    const HanoiTowerSlot* to = m_currentSlot.get();
    SwitchSlotEvent.Invoke(this, from ? from->Pos : HanoiTowerSlotPos::Unknown,
                           to ? to->Pos : HanoiTowerSlotPos::Unknown);
    HanoiTowerGamepad::SetMuted(false);
}

void HanoiTowerDish::CancelDrag() {
    if (!IsDragging()) return;
    // With the id cleared, a later end event from the same pointer is ignored and the drop is not
    // reported twice.
    m_draggingPointerId = kNoPointer;
    m_currentSlot = m_preSlot;
    ShowSprite(m_spriteIdle);
    const HanoiTowerSlot* from = m_preSlot.get();
    const HanoiTowerSlotPos pos = from ? from->Pos : HanoiTowerSlotPos::Unknown;
    // Origin and target are the same slot, so the controller is asked for no real move. Unmuting
    // the gamepad is left to the caller.
    SwitchSlotEvent.Invoke(this, pos, pos);
}

void HanoiTowerDish::Reflect(Engine::TypeBuilder<HanoiTowerDish>& t) {
    t.Field("Target", &HanoiTowerDish::Target);
    t.Field("Priority", &HanoiTowerDish::Priority);
    t.Field("m_spriteIdle", &HanoiTowerDish::m_spriteIdle);
    t.Field("m_spriteDarg", &HanoiTowerDish::m_spriteDarg);
    t.Field("m_image", &HanoiTowerDish::m_image);
    t.Field("m_pickUpFromBasketSound", &HanoiTowerDish::m_pickUpFromBasketSound);
    t.Field("m_pickUpFromPorcelainSound", &HanoiTowerDish::m_pickUpFromPorcelainSound);
    t.Field("m_putDownFromBasketSound", &HanoiTowerDish::m_putDownFromBasketSound);
    t.Field("m_putDownFromPorcelainSound", &HanoiTowerDish::m_putDownFromPorcelainSound);
}

}  // namespace Tarn::Puzzles
