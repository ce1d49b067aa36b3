#pragma once
// Half-line from an origin along a direction; the direction is kept normalised.
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {

class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : m_origin(origin), m_direction(direction.normalized()) {}

    Vector3 origin() const { return m_origin; }
    void SetOrigin(Vector3 origin) { m_origin = origin; }
    Vector3 direction() const { return m_direction; }
    void SetDirection(Vector3 direction) { m_direction = direction.normalized(); }

    Vector3 GetPoint(float distance) const { return m_origin + m_direction * distance; }

    // "Origin: (x, y, z), Dir: (x, y, z)"
    std::string ToString() const {
        return "Origin: " + m_origin.ToString() + ", Dir: " + m_direction.ToString();
    }

private:
    Vector3 m_origin;
    Vector3 m_direction;
};

}  // namespace Engine
