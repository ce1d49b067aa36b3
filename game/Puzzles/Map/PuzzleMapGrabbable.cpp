/*
 * Lets the player drag the glass over the map and pulls it back when it is dropped outside its
 * region. Press and release swap the two display sets and play the sounds. The drag calls project
 * the pointer onto the canvas plane and move the glass by the difference between successive
 * points, kept in m_dragStartPoint; the end of the drag snaps the glass by its constraint pivot.
 */
#include "game/Puzzles/Map/PuzzleMapGrabbable.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Map/MapRule.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleMapGrabbable> kPuzzleMapGrabbableComponent;
}

void PuzzleMapGrabbable::Start() {
    FindCanvas();
}

void PuzzleMapGrabbable::FindCanvas() {
    m_canvas = GetComponentInParent<Engine::Canvas>();
    Engine::Canvas* canvas = m_canvas.get();
    m_canvasTransform = canvas ? canvas->rectTransform() : nullptr;
}

void PuzzleMapGrabbable::SetGrabbing(bool grabbing) {
    for (const auto& ref : grabbingDisplay)
        if (Engine::GameObject* go = ref.get()) go->SetActive(grabbing);
    for (const auto& ref : nonGrabbingDisplay)
        if (Engine::GameObject* go = ref.get()) go->SetActive(!grabbing);
}

// Tied to the press and not to the drag, so a press without movement also shows the grabbed look
// and plays both sounds.
void PuzzleMapGrabbable::OnPointerDown(Engine::PointerEventData&) {
    SetGrabbing(true);
    PuzzleSoundExt::PlayOneShot(m_pickupSound);
}

void PuzzleMapGrabbable::OnPointerUp(Engine::PointerEventData&) {
    SetGrabbing(false);
    PuzzleSoundExt::PlayOneShot(m_putDownSound);
}

bool PuzzleMapGrabbable::Project(const Engine::PointerEventData& eventData, Engine::Vector3& world) {
    // Looks again when no canvas transform is held, for example because Start found no canvas
    // above the glass.
    if (!m_canvasTransform) FindCanvas();
    Engine::RectTransform* rect = m_canvasTransform.get();
    if (!rect) return false;
    // The camera that took the press: the canvas's own for a camera canvas, none for an overlay
    // canvas, which answers in screen space whatever camera it names.
    return Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        rect, eventData.position, eventData.pressEventCamera(), world);
}

void PuzzleMapGrabbable::OnBeginDrag(Engine::PointerEventData& eventData) {
    Engine::Vector3 p;
    // Stores where the pointer is, not where the glass is, so the glass keeps its distance to the
    // pointer and does not jump to it.
    if (Project(eventData, p)) m_dragStartPoint = p;
}

void PuzzleMapGrabbable::OnDrag(Engine::PointerEventData& eventData) {
    Engine::Vector3 p;
    if (!Project(eventData, p)) return;
    transform()->SetPosition(transform()->position() + (p - m_dragStartPoint));
    // Each move counts from the last point: a pointer going from x 100 to 110 to 125 moves the
    // glass 10, then 15. Without this line the second move would be 25, and the glass would run
    // ahead.
    m_dragStartPoint = p;
}

void PuzzleMapGrabbable::OnEndDrag(Engine::PointerEventData&) {
    SnapToAvaliableRegion();
}

void PuzzleMapGrabbable::SnapToAvaliableRegion() {
    Engine::PolygonCollider2D* region = _polygonCollider.get();
    Engine::Transform* pivot = _constrainPivot.get();
    // Without a region or a pivot the glass stays wherever it was dropped.
    if (!region || !pivot) return;
    const Engine::Vector3 p = pivot->position();
    // Region and pivot are both in world space. A pivot at (12, 5) whose nearest edge point is
    // (10, 5) gives (-2, 0).
    const Engine::Vector2 delta = MapRule::SnapDelta(region->WorldPoints(), {p.x, p.y});
    Engine::Transform* t = transform();
    if (delta == Engine::Vector2::zero()) {
        Engine::Debug::Log(Engine::Format("[Map] glass dropped at ({0:F0}, {1:F0})", t->localPosition().x,
                                          t->localPosition().y));
        return;
    }
    // A world move in x and y can change the local z under a rotated parent, so the local z is
    // saved here and put back after the move.
    const float localZ = t->localPosition().z;
    // The distance was measured at the pivot but is applied to the glass, so the pivot reaches the
    // edge only if it moves along with the glass.
    t->SetPosition(t->position() + Engine::Vector3(delta.x, delta.y, 0));
    Engine::Vector3 local = t->localPosition();
    local.z = localZ;
    t->SetLocalPosition(local);
    Engine::Debug::Log(Engine::Format("[Map] glass pulled back to ({0:F0}, {1:F0})", local.x, local.y));
}

void PuzzleMapGrabbable::Reflect(Engine::TypeBuilder<PuzzleMapGrabbable>& t) {
    t.Field("m_pickupSound", &PuzzleMapGrabbable::m_pickupSound);
    t.Field("m_putDownSound", &PuzzleMapGrabbable::m_putDownSound);
    t.Field("m_canvas", &PuzzleMapGrabbable::m_canvas);
    t.Field("m_canvasTransform", &PuzzleMapGrabbable::m_canvasTransform);
    t.Field("m_dragStartPoint", &PuzzleMapGrabbable::m_dragStartPoint);
    t.Field("nonGrabbingDisplay", &PuzzleMapGrabbable::nonGrabbingDisplay);
    t.Field("grabbingDisplay", &PuzzleMapGrabbable::grabbingDisplay);
    t.Field("_polygonCollider", &PuzzleMapGrabbable::_polygonCollider);
    t.Field("_constrainPivot", &PuzzleMapGrabbable::_constrainPivot);
    // Callable by name too, so the glass can be pulled back without a drag.
    t.Method("SnapToAvaliableRegion", &PuzzleMapGrabbable::SnapToAvaliableRegion);
}

}  // namespace Tarn::Puzzles
