#include "engine/physics2d/BoxCollider2D.h"

namespace Engine {

Collider2D::Shape BoxCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    Vector2 h{m_size.x / 2, m_size.y / 2}, o = offset();
    s.points = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    return s;
}

}  // namespace Engine
