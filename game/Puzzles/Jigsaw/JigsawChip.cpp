/*
 * Lets a jigsaw chip be dragged and snaps it to a neighbour once their relative position matches
 * the solved layout. Init has to run first: it derives the expected offsets from the end markers.
 * Trigger contacts then gather candidates in m_triggers, OnEndDrag compares them with the offsets,
 * and OnCompleted aligns the chip and raises CombineEvent. Reset and RemoveRigidbody add and
 * remove the composite collider and body used for those contacts, while IsCompleted blocks
 * dragging.
 */
#include "game/Puzzles/Jigsaw/JigsawChip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/CompositeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<JigsawChip> kJigsawChipComponent;
const Engine::RegisterComponent<JigsawChipEdge> kJigsawChipEdgeComponent;

// Moves in world space, so the parent does not matter. The Ref is tested at each step because the
// transform may be destroyed while the tween runs.
Engine::Tween MoveWorld(Engine::Transform* t, Engine::Vector3 to, float time) {
    Engine::Ref<Engine::Transform> ref(t);
    return Engine::Tweens::To<Engine::Vector3>(
               [ref] { return ref ? ref->position() : Engine::Vector3::zero(); },
               [ref](Engine::Vector3 v) {
                   if (ref) ref->SetPosition(v);
               },
               to, time)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(t);
}
}  // namespace

void JigsawChipEdge::Reflect(Engine::TypeBuilder<JigsawChipEdge>& t) {
    t.Field("Edge", &JigsawChipEdge::Edge);
}

Engine::Transform* JigsawChip::EndPos() const {
    return m_endPos.get();
}

Engine::PolygonCollider2D* JigsawChip::Collider() const {
    return m_collider.get();
}

void JigsawChip::OnEnable() {
    if (!m_isInit) GetAllComponents();
}

// Reached from OnEnable, Init or CalculateScreenEdge, whichever comes first, so Init also works on
// a chip that was never enabled. The composite and body may be absent here; Reset adds them.
void JigsawChip::GetAllComponents() {
    m_rect = GetComponent<Engine::RectTransform>();
    m_collider = GetComponent<Engine::PolygonCollider2D>();
    m_composite = GetComponent<Engine::CompositeCollider2D>();
    m_rigidbody = GetComponent<Engine::Rigidbody2D>();
    m_isInit = true;
}

void JigsawChip::Init(const std::vector<Engine::Ref<JigsawChip>>& chips) {
    if (!m_isInit) GetAllComponents();
    // The rest position is local to m_parent. Reposition returns the chip to this pair, so Init
    // must run before the chip is moved or given another parent.
    m_defaultPos = transform()->localPosition();
    m_parent = transform()->parent();
    m_offsets.clear();
    Engine::Transform* mine = m_endPos.get();
    if (!mine)
        Engine::Debug::LogError("Jigsaw chip " + ItemKey + " has no end marker: it snaps to nothing.", this);
    for (const auto& ref : chips) {
        JigsawChip* other = ref.get();
        if (!other || other == this || !mine) continue;
        Engine::Transform* theirs = other->m_endPos.get();
        if (!theirs) continue;
        // This is where the chip belongs as seen from the other one: with unscaled, unrotated
        // markers at x 100 and x 40 the offset is 60. Being relative, it stays valid wherever the
        // pair is joined. Entries are keyed by ItemKey, so a repeated key overwrites the earlier
        // offset.
        m_offsets[other->ItemKey] = theirs->InverseTransformPoint(mine->position());
    }
    CalculateScreenEdge();
    if (IsSetUp)
        Show(false);
    else
        Hidden();
}

void JigsawChip::CalculateScreenEdge() {
    // An authored edge replaces the screen calculation: Edge (300, 200) allows x from -300 to 300
    // and y from -200 to 200.
    if (JigsawChipEdge* edge = m_paramEdge.get()) {
        m_minEdge = {-edge->Edge.x, -edge->Edge.y, 0};
        m_maxEdge = {edge->Edge.x, edge->Edge.y, 0};
        return;
    }
    if (!m_isInit) GetAllComponents();
    const float W = static_cast<float>(Engine::Screen::width());
    const float H = static_cast<float>(Engine::Screen::height());
    // The manager is asked only while it exists, and a scale of zero or less becomes 1 because the
    // screen size is divided by it.
    float s = PuzzleManager::IsDestroyed() ? 1.0f : PuzzleManager::I()->ScaleFactor();
    if (s <= 0) s = 1.0f;
    Engine::Vector2 size = m_rect ? m_rect->rect().size() : Engine::Vector2::zero();
    // Half the chip's size is taken off each side so that a chip with a centred pivot stays wholly
    // visible. A 1920 wide screen at scale 2 is 960 units, so a chip 160 wide may move from -400
    // to 400.
    m_minEdge = {size.x / 2 - W / s / 2, size.y / 2 - H / s / 2, 0};
    m_maxEdge = {W / s / 2 - size.x / 2, H / s / 2 - size.y / 2, 0};
}

void JigsawChip::SetColliderEnabled(bool enabled) {
    if (Engine::PolygonCollider2D* c = m_collider.get()) c->SetEnabled(enabled);
}

// A completed chip, or one without a start marker, appears where it stands. With a tween, the
// collider and the callback wait until the chip arrives; otherwise both follow at once.
void JigsawChip::Show(bool isTween, std::function<void()> callback) {
    IsSetUp = true;
    gameObject()->SetActive(true);
    Engine::Transform* start = m_startPos.get();
    if (!IsCompleted && start) {
        if (isTween) {
            Engine::Ref<JigsawChip> self(this);
            MoveWorld(transform(), start->position(), kShowTime).OnComplete([self, callback] {
                // The chip may be destroyed during the tween; the callback is then not called.
                if (!self) return;
                self->SetColliderEnabled(true);
                if (callback) callback();
            });
            return;
        }
        transform()->SetPosition(start->position());
    }
    SetColliderEnabled(true);
    if (callback) callback();
}

void JigsawChip::Hidden(std::function<void()> callback) {
    IsSetUp = false;
    gameObject()->SetActive(false);
    SetColliderEnabled(false);
    if (callback) callback();
}

// The collider goes off before the move and is not switched on again here. Without an end marker
// the chip stays put, but the callback still runs, so a caller waiting for it can go on.
void JigsawChip::DOMoveToEndPos(float time, std::function<void()> callback) {
    Engine::Transform* end = m_endPos.get();
    SetColliderEnabled(false);
    if (!end) {
        if (callback) callback();
        return;
    }
    MoveWorld(transform(), end->position(), time).OnComplete([callback] {
        if (callback) callback();
    });
}

void JigsawChip::Reposition(bool isTween, std::function<void()> callback) {
    SetColliderEnabled(false);
    if (!isTween) {
        if (!IsCompleted) Reset();
        return;
    }
    // An unfinished chip goes back to its rest position, a completed one to its end marker.
    Engine::Vector3 target = m_defaultPos;
    if (IsCompleted) {
        if (Engine::Transform* end = m_endPos.get()) target = end->localPosition();
    } else if (Engine::Transform* parent = m_parent.get()) {
        // The rest position is local to the original parent, so the chip returns there before the
        // tween. Keeping its world position avoids a visible jump.
        transform()->SetParent(parent, true);
    }
    Engine::Ref<JigsawChip> self(this);
    Engine::Ref<Engine::Transform> t(transform());
    Engine::Tweens::To<Engine::Vector3>([t] { return t ? t->localPosition() : Engine::Vector3::zero(); },
                                        [t](Engine::Vector3 v) {
                                            if (t) t->SetLocalPosition(v);
                                        },
                                        target, kRepositionTime)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform())
        .OnComplete([self, callback] {
            if (!self) return;
            // An unfinished chip gets its trigger physics back only on arrival; a completed one
            // stays without.
            if (!self->IsCompleted) self->Reset();
            if (callback) callback();
        });
}

// Makes the chip ready for contacts again. Each part is taken from the cached reference, then from
// the object, and is added only if both fail, so repeated calls do not pile up components.
void JigsawChip::Reset() {
    Engine::CompositeCollider2D* composite = m_composite.get();
    if (!composite) composite = GetComponent<Engine::CompositeCollider2D>();
    if (!composite) composite = gameObject()->AddComponent<Engine::CompositeCollider2D>();
    composite->SetIsTrigger(true);
    m_composite = composite;
    Engine::Rigidbody2D* body = m_rigidbody.get();
    if (!body) body = GetComponent<Engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<Engine::Rigidbody2D>();
    // Kinematic and without gravity, because dragging and tweens set the position and physics only
    // reports overlaps.
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    m_rigidbody = body;
    // Hands the polygon's shape to the composite, which is the trigger.
    if (Engine::PolygonCollider2D* c = m_collider.get()) c->SetUsedByComposite(true);
    IsCompleted = false;
}

void JigsawChip::RemoveRigidbody() {
    // Switched off first, so the shape leaves the old body now and not at the frame's end.
    if (Engine::CompositeCollider2D* composite = m_composite.get()) {
        composite->SetEnabled(false);
        Engine::Object::Destroy(composite);
    }
    if (Engine::Rigidbody2D* body = m_rigidbody.get()) {
        body->SetEnabled(false);
        Engine::Object::Destroy(body);
    }
    m_composite.Reset();
    m_rigidbody.Reset();
    // With the body gone the old contacts no longer hold, so they must not remain as snap
    // candidates.
    m_triggers.clear();
}

void JigsawChip::RestrictMoveInWindow(Engine::RectTransform* rect) {
    if (!rect) return;
    Engine::Vector3 p = rect->localPosition();
    // The minimum wins when the box is inverted.
    p.x = std::max(m_minEdge.x, std::min(p.x, m_maxEdge.x));
    p.y = std::max(m_minEdge.y, std::min(p.y, m_maxEdge.y));
    rect->SetLocalPosition(p);
}

// This chip moves and the trigger chip stays. An unknown key or a null trigger changes nothing.
void JigsawChip::OnCompleted(JigsawChip* trigger) {
    if (!trigger) return;
    auto it = m_offsets.find(trigger->ItemKey);
    if (it == m_offsets.end()) return;
    // Placed before the event is raised, so its handlers find the two chips already aligned.
    // TransformPoint reverses the InverseTransformPoint used in Init and so follows the trigger's
    // present place, rotation and scale.
    transform()->SetPosition(trigger->transform()->TransformPoint(it->second));
    Engine::Debug::Log("[Jigsaw] " + ItemKey + " snapped to " + trigger->ItemKey);
    trigger->transform()->SetAsLastSibling();
    CombineEvent.Invoke(this, trigger);
}

void JigsawChip::OnPointerDown(Engine::PointerEventData&) {
    // The last sibling is drawn on top, so the held chip covers the others.
    transform()->SetAsLastSibling();
    PuzzleSoundExt::PlayOneShot(m_pickUpSound);
}

void JigsawChip::OnPointerUp(Engine::PointerEventData&) {
    PuzzleSoundExt::PlayOneShot(m_putDownSound);
}

// Converts the pointer into the world point on the chip's own plane. On false, world must not be
// used.
bool JigsawChip::PointerPoint(const Engine::PointerEventData& eventData, Engine::Vector3& world) const {
    Engine::RectTransform* rect = m_rect.get();
    return rect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                       rect, eventData.position, eventData.pressEventCamera(), world);
}

void JigsawChip::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (IsCompleted) return;
    Engine::Vector3 p;
    // Keeps the gap between chip and pointer so the chip does not jump when grabbed: a chip at x 5
    // grabbed at 5.3 stores -0.3.
    m_offset = PointerPoint(eventData, p) ? transform()->position() - p : Engine::Vector3::zero();
}

bool JigsawChip::FollowPointer(const Engine::PointerEventData& eventData) {
    Engine::Vector3 p;
    if (!PointerPoint(eventData, p)) return false;
    transform()->SetPosition(p + m_offset);
    // The limits are in local space, so they are applied after the world position is set.
    RestrictMoveInWindow(m_rect.get());
    return true;
}

void JigsawChip::OnDrag(Engine::PointerEventData& eventData) {
    if (IsCompleted) return;
    FollowPointer(eventData);
}

void JigsawChip::OnEndDrag(Engine::PointerEventData& eventData) {
    if (IsCompleted) return;
    // Follows the pointer a last time, so the snap test uses the point of release and not that of
    // the last drag event.
    FollowPointer(eventData);
    // A copy: the snap's handlers change the contact lists.
    std::vector<Engine::Ref<JigsawChip>> candidates = m_triggers;
    for (const auto& ref : candidates) {
        JigsawChip* c = ref.get();
        if (!c || c->ItemKey == ItemKey) continue;
        auto it = m_offsets.find(c->ItemKey);
        if (it == m_offsets.end()) continue;
        // Measured in the neighbour's local space, like the stored offset, so the two can be
        // compared directly.
        Engine::Vector3 v = c->transform()->InverseTransformPoint(transform()->position());
        const Engine::Vector3& e = it->second;
        // The axes are tested separately, so the accepted area is a square around the expected
        // point, edges included; z is ignored.
        if (std::abs(e.x - v.x) <= kSnapTolerance && std::abs(e.y - v.y) <= kSnapTolerance) {
            Engine::Debug::Log("### 合併" + ItemKey + " & " + c->ItemKey);
            OnCompleted(c);
            // Only the first match snaps; a later candidate would pull the chip away again.
            break;
        }
    }
}

void JigsawChip::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!other) return;
    JigsawChip* chip = other->GetComponent<JigsawChip>();
    if (!chip || chip == this) return;
    // A chip is listed once, however many of its colliders report contact.
    for (const auto& r : m_triggers)
        if (r.get() == chip) return;
    m_triggers.emplace_back(chip);
}

void JigsawChip::OnTriggerExit2D(Engine::Collider2D* other) {
    if (!other) return;
    JigsawChip* chip = other->GetComponent<JigsawChip>();
    // Also drops references whose chip is gone. If the other object has no JigsawChip, only those
    // are removed.
    std::erase_if(m_triggers, [chip](const Engine::Ref<JigsawChip>& r) { return !r || r.get() == chip; });
}

void JigsawChip::Reflect(Engine::TypeBuilder<JigsawChip>& t) {
    t.Field("ItemKey", &JigsawChip::ItemKey);
    t.Field("m_startPos", &JigsawChip::m_startPos);
    t.Field("m_endPos", &JigsawChip::m_endPos);
    t.Field("m_pickUpSound", &JigsawChip::m_pickUpSound);
    t.Field("m_putDownSound", &JigsawChip::m_putDownSound);
    t.Field("m_paramEdge", &JigsawChip::m_paramEdge);
    t.Field("IsSetUp", &JigsawChip::IsSetUp);
}

}  // namespace Tarn::Puzzles
