/*
 * Describes the circle as one point, its offset, with the unscaled radius.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace Engine {

Collider2D::Shape CircleCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.points = {offset()};
    s.radius = m_radius;
    return s;
}

}  // namespace Engine
