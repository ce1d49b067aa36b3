#include "engine/physics2d/PolygonCollider2D.h"

namespace Engine {

Collider2D::Shape PolygonCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    for (Vector2 p : m_points) s.points.push_back(p + offset());
    return s;
}

}  // namespace Engine
