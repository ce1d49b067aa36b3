/*
 * Turns a polygon collider's stored corners into outlines. The point queries rebuild the world
 * outline from the current transform on every call and hand it to Polygon2D, while the shape
 * methods add only the offset and leave the transform out.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/math/Polygon2D.h"
#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<PolygonCollider2D> kPolygonCollider2DComponent;
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vector2> out;
    out.reserve(m_points.size());
    const Transform* t = transform();
    for (Vector2 p : m_points) {
        // The offset goes in before the transform, so it scales and turns with the object: corner
        // (0.5, 0.5) with offset (1, 0) under scale 2 lands at (3, 1) from the origin.
        Vector2 local = p + offset();
        Vector3 w = t ? t->TransformPoint(Vector3(local.x, local.y, 0)) : Vector3(local.x, local.y, 0);
        out.emplace_back(w.x, w.y);
    }
    return out;
}

bool PolygonCollider2D::ContainsPoint(Vector2 worldPoint) const {
    return Polygon2D::Contains(WorldPoints(), worldPoint);
}

Vector2 PolygonCollider2D::ClosestPoint(Vector2 worldPoint) const {
    return Polygon2D::ClosestPoint(WorldPoints(), worldPoint);
}

Collider2D::Shape PolygonCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    for (Vector2 p : m_points) s.points.push_back(p + offset());
    return s;
}

void PolygonCollider2D::LocalShapeInto(Shape& out) const {
    out.kind = Shape::Kind::Polygon;
    // A reused shape may still hold a radius and points from earlier use, so both are reset;
    // clear() keeps the vector's capacity for the refill.
    out.radius = 0;
    out.points.clear();
    for (Vector2 p : m_points) out.points.push_back(p + offset());
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    ReflectCollider(t);
    t.Field("points", &PolygonCollider2D::m_points);
}

}  // namespace Engine
