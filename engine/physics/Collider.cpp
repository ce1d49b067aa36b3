/*
 * Keeps a 3D collider listed with Physics while it is enabled, and lets hits and collisions reach
 * their collider's object or transform, giving null without a collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/IPhysicsHandlers.h"
#include "engine/physics/Physics.h"

namespace Engine {

void Collider::OnEnable() {
    Physics::Register(this);
}
void Collider::OnDisable() {
    Physics::Unregister(this);
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace Engine
