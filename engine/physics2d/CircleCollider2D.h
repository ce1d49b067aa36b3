#pragma once
#include "engine/physics2d/Collider2D.h"

namespace Engine {

// A circle; scaled by the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_radius; }
    void SetRadius(float r) {
        m_radius = r;
        MarkShapeDirty();
    }
    Shape LocalShape() const override;

private:
    float m_radius = 0.5f;
};

}  // namespace Engine
