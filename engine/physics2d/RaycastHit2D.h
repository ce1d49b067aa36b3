/*
 * Carries one 2D ray hit by pointer and value; a null collider means a miss, so a
 * default-constructed hit tests false.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace Engine
