/*
 * Handles one relic through press, drag and release. The press stores the start position and the
 * grip offset, the drag start stores the sibling index, and the drag moves the relic by that
 * offset. The end of the drag casts at the release position for a slot: a matching Target sets the
 * relic and raises SetUpEvent, anything else restores the stored position and index. Init must run
 * first, since it finds the rectangle and image the other steps use.
 */
#include "game/Puzzles/Click/RelicObject.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Puzzles/Click/RelicSlot.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn::Puzzles {

void RelicObject::Init() {
    if (Engine::GameObject* before = m_before.get()) {
        m_rect = before->GetComponent<Engine::RectTransform>();
        m_image = before->GetComponent<Engine::Image>();
    }
    if (Engine::GameObject* after = m_after.get()) after->SetActive(false);
    ShowFx(true);
}

void RelicObject::ShowFx(bool shown) {
    if (Engine::GameObject* fx = m_fx.get()) fx->SetActive(shown);
}

void RelicObject::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Engine::Image* image = m_image.get()) image->SetSprite(sprite);
}

// Returns false without touching the point when there is no rectangle.
bool RelicObject::PointerWorldPoint(const Engine::PointerEventData& eventData, Engine::Vector3& point) const {
    Engine::RectTransform* rect = m_rect.get();
    return rect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                       rect, eventData.position, eventData.pressEventCamera(), point);
}

void RelicObject::OnPointerDown(Engine::PointerEventData& eventData) {
    ShowSprite(m_spriteDarg);
    ShowFx(false);
    // Starting from the relic's own position gives a zero offset when there is no rectangle to
    // project on.
    Engine::Vector3 point = transform()->position();
    PointerWorldPoint(eventData, point);
    // Keeps the gripped spot under the pointer. With the relic at x = 10 pressed at x = 12 the
    // offset is -2, so dragging to x = 15 puts it at 13 instead of jumping to the pointer.
    m_offset = transform()->position() - point;
    m_origin = transform()->position();
    PuzzleSoundExt::PlayOneShot(m_pickUpSound);
}

void RelicObject::OnBeginDrag(Engine::PointerEventData&) {
    // Has to be read before OnDrag moves the object to the end of its siblings, or a failed drop
    // couldn't restore the order.
    if (Engine::GameObject* before = m_before.get())
        m_currentSiblingIndex = before->transform()->GetSiblingIndex();
}

void RelicObject::OnDrag(Engine::PointerEventData& eventData) {
    // The last sibling is drawn on top, so the dragged relic isn't covered by its neighbours.
    if (Engine::GameObject* before = m_before.get()) before->transform()->SetAsLastSibling();
    Engine::Vector3 point;
    if (PointerWorldPoint(eventData, point)) transform()->SetPosition(point + m_offset);
}

void RelicObject::OnPointerUp(Engine::PointerEventData&) {
    ShowSprite(m_spriteIdle);
    if (!m_isSetUp) ShowFx(true);
    PuzzleSoundExt::PlayOneShot(m_putDownSound);
}

void RelicObject::OnEndDrag(Engine::PointerEventData& eventData) {
    Engine::PointerEventData release;
    release.position = eventData.position;
    std::vector<Engine::RaycastResult> hits;
    // Without an input manager the hit list stays empty and the drop counts as a miss.
    if (!Inputs::InputManager::IsDestroyed())
        Inputs::InputManager::I()->raycastHandler().GetEventSystemCast(release, hits);
    RelicSlot* place = nullptr;
    // The first hit carrying a slot decides, even if its kind is wrong; hits without one, such as
    // the relic's own graphics, are passed over.
    for (const Engine::RaycastResult& hit : hits) {
        Engine::GameObject* go = hit.gameObject.get();
        if (go && (place = go->GetComponent<RelicSlot>())) break;
    }
    if (!place || place->Target != Target) {
        if (Engine::GameObject* before = m_before.get())
            before->transform()->SetSiblingIndex(m_currentSiblingIndex);
        transform()->SetPosition(m_origin);
        ShowFx(true);
        return;
    }
    // Set before SetUpEvent is raised, because the puzzle's listener asks IsSetUp of every relic;
    // set later, the last relic would still count as missing.
    m_isSetUp = true;
    place->OnSetUp(true);
    if (Engine::GameObject* before = m_before.get()) before->SetActive(false);
    if (Engine::GameObject* after = m_after.get()) after->SetActive(true);
    gameObject()->SetActive(false);
    ShowFx(false);
    SetUpEvent.Invoke();
}

void RelicObject::Reflect(Engine::TypeBuilder<RelicObject>& t) {
    t.Field("Target", &RelicObject::Target);
    t.Field("m_before", &RelicObject::m_before);
    t.Field("m_spriteIdle", &RelicObject::m_spriteIdle);
    t.Field("m_spriteDarg", &RelicObject::m_spriteDarg);
    t.Field("m_after", &RelicObject::m_after);
    t.Field("m_fx", &RelicObject::m_fx);
    t.Field("m_pickUpSound", &RelicObject::m_pickUpSound);
    t.Field("m_putDownSound", &RelicObject::m_putDownSound);
}

}  // namespace Tarn::Puzzles
