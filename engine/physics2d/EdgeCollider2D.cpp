/*
 * Shifts the edge's points by the offset and returns them as an open chain.
 */
#include "engine/physics2d/EdgeCollider2D.h"

namespace Engine {

Collider2D::Shape EdgeCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Chain;
    for (Vector2 p : m_points) s.points.push_back(p + offset());
    return s;
}

}  // namespace Engine
