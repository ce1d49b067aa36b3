#pragma once
// A contact between two solid colliders as the collider's own object sees it.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/ContactPoint2D.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this object's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    std::vector<ContactPoint2D> contacts;  // empty when the contact ends
    Vector2 relativeVelocity;

    // The other collider's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
