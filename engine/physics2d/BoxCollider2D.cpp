/*
 * Gives the box as four corners around its offset, counter-clockwise from the lower left for a
 * positive size.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace Engine {

Collider2D::Shape BoxCollider2D::LocalShape() const {
    Shape s;
    LocalShapeInto(s);
    return s;
}

void BoxCollider2D::LocalShapeInto(Shape& out) const {
    out.kind = Shape::Kind::Polygon;
    out.radius = 0;
    const Vector2 h{m_size.x / 2, m_size.y / 2}, o = offset();
    // Clearing keeps the vector's capacity, so a reused shape is refilled without allocating.
    out.points.clear();
    out.points.push_back({o.x - h.x, o.y - h.y});
    out.points.push_back({o.x + h.x, o.y - h.y});
    out.points.push_back({o.x + h.x, o.y + h.y});
    out.points.push_back({o.x - h.x, o.y + h.y});
}

}  // namespace Engine
