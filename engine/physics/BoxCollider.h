#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
struct Reflection;

// A box in the object's space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 c) { m_center = c; }
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 s) { m_size = s; }
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    template <class>
    friend struct Reflection;
    Vector3 m_center;
    Vector3 m_size{1, 1, 1};
};

}  // namespace Engine
