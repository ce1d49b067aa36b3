/*
 * Clips the ray against the box's three pairs of faces in the object's local space, then carries
 * the entry point back to world space, where its distance is measured.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"

namespace Engine {

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform* t = transform();
    Vector3 o = t->InverseTransformPoint(ray.origin());
    Vector3 d = t->InverseTransformVector(ray.direction());
    Vector3 mn = m_center - m_size * 0.5f, mx = m_center + m_size * 0.5f;
    float tNear = -1e30f, tFar = 1e30f;
    int axis = -1;
    float sign = 0;
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces, the ray can't cross them: it runs between them, or
        // misses the box.
        if (std::abs(d[a]) < 1e-12f) {
            if (o[a] < mn[a] || o[a] > mx[a]) return false;
            continue;
        }
        // With faces at -0.5 and 0.5, origin -2 and direction 1, t1 is 1.5 and t2 is 2.5: entry
        // through the lower face, normal -1.
        float t1 = (mn[a] - o[a]) / d[a], t2 = (mx[a] - o[a]) / d[a];
        float enterSign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = a;
            sign = enterSign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0) return false;  // parallel inside, or starting inside
    Vector3 localPoint = o + d * tNear;
    Vector3 world = t->TransformPoint(localPoint);
    // Measured between world points, since under a scale tNear is no world length.
    float distance = (world - ray.origin()).magnitude();
    if (distance > maxDistance) return false;
    Vector3 n;
    n[axis] = sign;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = world;
    hit.normal = t->TransformDirection(n).normalized();
    hit.distance = distance;
    return true;
}

}  // namespace Engine
