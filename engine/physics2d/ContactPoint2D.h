#pragma once
#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;

struct ContactPoint2D {
    Vector2 point;   // world
    Vector2 normal;  // from the other collider towards this one
    float separation = 0;
};

}  // namespace Engine
