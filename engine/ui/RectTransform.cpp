#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Rect RectTransform::parentRect() const {
    const Transform* p = parent();
    if (p && typeid(*p) == typeid(RectTransform)) return static_cast<const RectTransform*>(p)->rect();
    return Rect();
}

Rect RectTransform::rect() const {
    const uint64_t h = World::Get().HierarchyVersion(), p = PlacementVersion();
    if (m_cache.hierarchy != h || m_cache.placement != p) {
        m_cache.rect = RectIn(parentRect());
        m_cache.hierarchy = h;
        m_cache.placement = p;
    }
    return m_cache.rect;
}

bool RectTransform::WorldToLocalMapping(Vector3& origin, Vector3& x, Vector3& y, Vector3& z) const {
    Vector3 unused;
    if (!WorldToLocalForHit(Vector3::zero(), false, unused)) return false;
    origin = m_cache.origin;
    x = m_cache.x;
    y = m_cache.y;
    z = m_cache.z;
    return true;
}

bool RectTransform::WorldToLocalForHit(Vector3 world, bool point, Vector3& local) const {
    const uint64_t h = World::Get().HierarchyVersion(), p = PlacementVersion();
    if (m_cache.mapHierarchy != h || m_cache.mapPlacement != p) {
        // The chain of inverse steps is affine: keep where it sends the origin and the axes.
        m_cache.mapValid = RectTransformUtility::WorldToLocalPoint(this, Vector3::zero(), m_cache.origin) &&
                           RectTransformUtility::WorldToLocalVector(this, Vector3::right(), m_cache.x) &&
                           RectTransformUtility::WorldToLocalVector(this, Vector3::up(), m_cache.y) &&
                           RectTransformUtility::WorldToLocalVector(this, Vector3::forward(), m_cache.z);
        m_cache.mapHierarchy = h;
        m_cache.mapPlacement = p;
    }
    if (!m_cache.mapValid) return false;
    local = m_cache.x * world.x + m_cache.y * world.y + m_cache.z * world.z;
    if (point) local = local + m_cache.origin;
    return true;
}

Rect RectTransform::RectIn(Rect pr) const {
    Vector2 size{pr.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 pr.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference(Rect pr) const {
    float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference(parentRect());
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPositionIn(Rect pr, Vector2 v) {
    Vector2 ref = AnchorReference(pr);
    Vector3 lp = localPosition();
    SetLocalPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    SetAnchoredPositionIn(parentRect(), v);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    Vector3 lp = localPosition();
    SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::ParentRectChanged(Rect oldParent, Rect newParent) {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference(oldParent);
    Vector2 keep{lp.x - ref.x, lp.y - ref.y};
    Rect oldRect = RectIn(oldParent);
    Rect newRect = RectIn(newParent);
    SetAnchoredPositionIn(newParent, keep);
    if (oldRect == newRect) return;
    for (Transform* c : Children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ParentRectChanged(oldRect, newRect);
}

template <class F>
void RectTransform::Change(Vector2 keep, F&& change) {
    Rect pr = parentRect();
    Rect oldRect = RectIn(pr);
    change();
    NotePlacementChange();
    SetAnchoredPositionIn(pr, keep);
    Rect newRect = RectIn(pr);
    if (oldRect == newRect) return;
    for (Transform* c : Children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ParentRectChanged(oldRect, newRect);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change(anchoredPosition(), [&] { m_anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Change(anchoredPosition(), [&] { m_anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    Change(anchoredPosition(), [&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}
void RectTransform::SetPivot(Vector2 v) {
    Change(anchoredPosition(), [&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Change(anchoredPosition(), [&] { m_sizeDelta = v; });
}

Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - m_sizeDelta.x * m_pivot.x, a.y - m_sizeDelta.y * m_pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + m_sizeDelta.x * (1 - m_pivot.x), a.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 size = m_sizeDelta - offset;
    Vector2 pos = anchoredPosition() + Vector2(offset.x * (1 - m_pivot.x), offset.y * (1 - m_pivot.y));
    Change(pos, [&] { m_sizeDelta = size; });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 size = m_sizeDelta + offset;
    Vector2 pos = anchoredPosition() + Vector2(offset.x * m_pivot.x, offset.y * m_pivot.y);
    Change(pos, [&] { m_sizeDelta = size; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = parentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    Vector2 sd = m_sizeDelta;
    sd[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = m_anchorMin, amax = m_anchorMax, sd = m_sizeDelta, pos = anchoredPosition();
    amin[axis] = anchor;
    amax[axis] = anchor;
    sd[axis] = size;
    pos[axis] = end ? -inset - size * (1 - m_pivot[axis]) : inset + size * m_pivot[axis];
    Change(pos, [&] {
        m_anchorMin = amin;
        m_anchorMax = amax;
        m_sizeDelta = sd;
    });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::RectTransform>;

namespace Engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::m_anchorMin);
    t.Field("anchorMax", &RectTransform::m_anchorMax);
    t.Field("pivot", &RectTransform::m_pivot);
    t.Field("sizeDelta", &RectTransform::m_sizeDelta);
}

}  // namespace Engine
