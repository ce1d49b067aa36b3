/*
 * Intersects the ray with the sphere in world space by solving a quadratic and keeping the nearer
 * root.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform* t = transform();
    Vector3 c = t->TransformPoint(m_center);
    Vector3 s = t->lossyScale();
    float r = m_radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    Vector3 oc = ray.origin() - c;
    // For a unit direction, a centre 5 ahead and radius 1: b is -5, cc 24, disc 1 and dist 4. A
    // negative dist means the sphere lies behind.
    float b = Vector3::Dot(oc, ray.direction());
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc < 0) return false;  // starts inside
    float disc = b * b - cc;
    if (disc < 0) return false;
    float dist = -b - std::sqrt(disc);
    if (dist < 0 || dist > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.point = ray.GetPoint(dist);
    hit.normal = (hit.point - c).normalized();
    hit.distance = dist;
    return true;
}

}  // namespace Engine
