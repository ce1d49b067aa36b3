/*
 * Result of a 3D ray cast; it counts as false while it names no collider.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

}  // namespace Engine
