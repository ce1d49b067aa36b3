#pragma once
// Renderer of a particle system. Particles are not simulated here, so its world bounds are
// whatever was last set (an empty box at the object's position until then).
#include <optional>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystemRenderer : public Renderer {
public:
    void SetBounds(Bounds worldBounds) { m_bounds = worldBounds; }
    Bounds bounds() const override {
        return m_bounds ? *m_bounds : Bounds(transform()->position(), Vector3::zero());
    }
    Bounds localBounds() const override {
        Bounds w = bounds();
        return Bounds(transform()->InverseTransformPoint(w.center), w.size());
    }

private:
    std::optional<Bounds> m_bounds;
};

}  // namespace Engine
