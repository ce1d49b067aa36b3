#pragma once
// 2D half-line from an origin along a direction; the direction is kept normalised.
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {

class Ray2D {
public:
    Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : m_origin(origin), m_direction(direction.normalized()) {}

    Vector2 origin() const { return m_origin; }
    void SetOrigin(Vector2 origin) { m_origin = origin; }
    Vector2 direction() const { return m_direction; }
    void SetDirection(Vector2 direction) { m_direction = direction.normalized(); }

    Vector2 GetPoint(float distance) const { return m_origin + m_direction * distance; }

    // "Origin: (x, y), Dir: (x, y)"
    std::string ToString() const {
        return "Origin: " + m_origin.ToString() + ", Dir: " + m_direction.ToString();
    }

private:
    Vector2 m_origin;
    Vector2 m_direction;
};

}  // namespace Engine
