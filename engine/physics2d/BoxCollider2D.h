#pragma once
#include "engine/physics2d/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 s) {
        m_size = s;
        MarkShapeDirty();
    }
    Shape LocalShape() const override;
    // In place, so that a sync of an unchanged box allocates nothing.
    void LocalShapeInto(Shape& out) const override;

private:
    template <class>
    friend struct Reflection;
    Vector2 m_size{1, 1};
};

}  // namespace Engine
