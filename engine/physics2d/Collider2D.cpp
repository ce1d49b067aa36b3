/*
 * Links a 2D collider to the physics world. The setters store a value and mark the shape dirty, so
 * fixtures follow at the next sync, while enabling and disabling add and remove the collider at
 * once. OverlapPoint and bounds read the present fixtures without syncing; OverlapCollider goes
 * through the world, which syncs first.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine {

void Collider2D::SetIsTrigger(bool v) {
    m_isTrigger = v;
    m_shapeDirty = true;
}
void Collider2D::SetUsedByComposite(bool v) {
    m_usedByComposite = v;
    m_shapeDirty = true;
}
void Collider2D::SetOffset(Vector2 v) {
    m_offset = v;
    m_shapeDirty = true;
}
void Collider2D::SetDensity(float d) {
    m_density = d;
    m_shapeDirty = true;
}
void Collider2D::SetFriction(float f) {
    m_friction = f;
    m_shapeDirty = true;
}
void Collider2D::SetBounciness(float b) {
    m_bounciness = b;
    m_shapeDirty = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return m_rigidbody.get();
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Get().Add(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (b2Fixture* f : m_fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

std::vector<Collider2D*> Collider2D::OverlapCollider() const {
    return PhysicsWorld2D::Get().OverlapCollider(this);
}

// Unites the boxes Box2D keeps for the fixtures' children; these may be somewhat larger than the
// shapes themselves.
Bounds Collider2D::bounds() const {
    Bounds b;
    bool first = true;
    for (b2Fixture* f : m_fixtures)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box = f->GetAABB(i);
            Vector3 mn(box.lowerBound.x, box.lowerBound.y, 0), mx(box.upperBound.x, box.upperBound.y, 0);
            // The first box replaces the default bounds, which would otherwise be counted in.
            if (first) {
                b.SetMinMax(mn, mx);
                first = false;
            } else {
                // Bounds takes centre and size: a box from 1 to 3 gives centre 2 and size 2.
                b.Encapsulate(Bounds((mn + mx) * 0.5f, mx - mn));
            }
        }
    // Without fixtures there is no box to unite, so the result is an empty one at the object's
    // position.
    if (first) b = Bounds(transform()->position(), Vector3::zero());
    return b;
}

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace Engine
