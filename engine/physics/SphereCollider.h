#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around a point of the object's space; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    float radius() const { return m_radius; }
    void SetRadius(float r) { m_radius = r; }
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace Engine
