#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
const RegisterComponent<PolygonCollider2D> kPolygonCollider2DComponent;
}

Collider2D::Shape PolygonCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    for (Vector2 p : m_points) s.points.push_back(p + offset());
    return s;
}

void PolygonCollider2D::LocalShapeInto(Shape& out) const {
    out.kind = Shape::Kind::Polygon;
    out.radius = 0;
    out.points.clear();
    for (Vector2 p : m_points) out.points.push_back(p + offset());
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    ReflectCollider(t);
    t.Field("points", &PolygonCollider2D::m_points);
}

}  // namespace Engine
