/*
 * Maps screen points to rays and finds where those rays cross a rectangle's plane. The rectangle
 * queries share LocalHit, which takes the ray into the rectangle's local space, where the plane is
 * z = 0, and they write their output only on a hit. The plain world-to-local conversions walk the
 * parent chain instead.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/IEventCamera.h"
#include "engine/ui/RectTransform.h"

namespace Engine::RectTransformUtility {

namespace {
// Takes off position, rotation and scale in that order; a vector has no place, so it skips the
// position. With position 10 and scale 2 on x, a point at x = 30 becomes (30 - 10) / 2 = 10.
bool InverseStep(const Transform* t, Vector3& p, bool point) {
    if (point) p = p - t->localPosition();
    Quaternion q = t->localRotation();
    Vector3 s = t->localScale();
    // Most UI is neither turned nor scaled.
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && s.x == 1 && s.y == 1 && s.z == 1) return true;
    p = Quaternion::Inverse(q) * p;
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    p = {p.x / s.x, p.y / s.y, p.z / s.z};
    return true;
}
// Recurses to the root first, because each ancestor's step needs the result of the one above. A
// zero scale stops the walk with p partly converted.
bool ToLocal(const Transform* t, Vector3& p, bool point) {
    if (t->parent() && !ToLocal(t->parent(), p, point)) return false;
    return InverseStep(t, p, point);
}
}  // namespace

bool WorldToLocalPoint(const Transform* t, Vector3 world, Vector3& local) {
    local = world;
    return ToLocal(t, local, true);
}

bool WorldToLocalVector(const Transform* t, Vector3 world, Vector3& local) {
    local = world;
    return ToLocal(t, local, false);
}

Ray ScreenPointToRay(const IEventCamera* cam, Vector2 screenPoint) {
    if (cam) return cam->ScreenPointToRay(screenPoint);
    return Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
}

Vector2 WorldToScreenPoint(const IEventCamera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

namespace {
// The ray in the rectangle's local space meets its z = 0 plane.
bool LocalHit(const RectTransform* rect, Vector2 screenPoint, const IEventCamera* cam, Vector3& local) {
    if (!rect) return false;
    Ray ray = ScreenPointToRay(cam, screenPoint);
    Vector3 o, d;
    if (!rect->WorldToLocalForHit(ray.origin(), true, o) ||
        !rect->WorldToLocalForHit(ray.direction(), false, d))
        return false;
    if (Mathf::Abs(d.z) < 1e-12f) return false;
    // An overlay ray starts at z = -100, so an unturned, unscaled rectangle at z = 0 gives t =
    // 100; one at z = -150 gives t = -50, behind the start, and is missed.
    float t = -o.z / d.z;
    if (t < 0) return false;
    local = o + d * t;
    return true;
}
}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const IEventCamera* cam, Vector3& worldPoint) {
    Vector3 local;
    if (!LocalHit(rect, screenPoint, cam, local)) return false;
    worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        const IEventCamera* cam, Vector2& localPoint) {
    Vector3 local;
    if (!LocalHit(rect, screenPoint, cam, local)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const IEventCamera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    return rect->rect().Contains(local);
}

}  // namespace Engine::RectTransformUtility
