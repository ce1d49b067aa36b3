#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

// A closed, simple outline (convex or not, any number of corners; concave outlines are cut into
// triangles for the physics).
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> p) {
        m_points = std::move(p);
        MarkShapeDirty();
    }
    // The outline in world space now (offset, scale and placement applied; z dropped).
    std::vector<Vector2> WorldPoints() const;
    // Whether the world point lies in the outline as it is now, without waiting for a physics sync.
    bool ContainsPoint(Vector2 worldPoint) const;
    // The world point itself when the outline holds it, else the nearest point of its edges.
    Vector2 ClosestPoint(Vector2 worldPoint) const;
    Shape LocalShape() const override;
    void LocalShapeInto(Shape& out) const override;

    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
