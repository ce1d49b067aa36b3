#pragma once
// Base of the 3D colliders: a shape on its object's transform that rays can hit. Enabled
// colliders on active objects take part.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider : public MonoBehaviour {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool v) { m_isTrigger = v; }
    // The nearest hit of the ray within maxDistance; a ray starting inside the shape misses it.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
};

}  // namespace Engine
