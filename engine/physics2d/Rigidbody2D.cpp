/*
 * Forwards a rigidbody component's properties to its Box2D body while there is one, and otherwise
 * answers from its own fields or the transform. Enabling and disabling only register the component
 * with PhysicsWorld2D. Most setters store the value first and then pass it to the body, while
 * position moves are merely recorded as a request. Angles are degrees on this side and radians in
 * Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/reflection/Registration.h"

namespace Engine {

void Rigidbody2D::OnEnable() {
    PhysicsWorld2D::Get().Add(this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld2D::Get().Remove(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    m_bodyType = t;
    if (m_body)
        m_body->SetType(t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                        : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                          : b2_staticBody);
}

void Rigidbody2D::SetGravityScale(float g) {
    m_gravityScale = g;
    if (m_body) m_body->SetGravityScale(g);
}

Vector2 Rigidbody2D::velocity() const {
    if (!m_body) return m_pendingVelocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    m_pendingVelocity = v;
    if (m_body) {
        m_body->SetLinearVelocity({v.x, v.y});
        // A zero velocity leaves a sleeping body asleep.
        if (v.sqrMagnitude() > 0) m_body->SetAwake(true);
    }
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * Mathf::Rad2Deg : m_pendingAngular;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_pendingAngular = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetDrag(float d) {
    m_drag = d;
    if (m_body) m_body->SetLinearDamping(d);
}

void Rigidbody2D::SetFreezeRotation(bool v) {
    m_freezeRotation = v;
    // Keeps the rotation bit in step with the flag without touching the position bits:
    // FreezePositionX (1) becomes 5 when set and goes back to 1 when cleared.
    m_constraints = v ? m_constraints | RigidbodyConstraints2D::FreezeRotation
                      : m_constraints & ~RigidbodyConstraints2D::FreezeRotation;
    if (m_body) m_body->SetFixedRotation(v);
}

RigidbodyConstraints2D Rigidbody2D::constraints() const {
    // The flag decides the rotation bit, whatever m_constraints holds for it.
    return m_freezeRotation ? m_constraints | RigidbodyConstraints2D::FreezeRotation
                            : m_constraints & ~RigidbodyConstraints2D::FreezeRotation;
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    m_constraints = c;
    // Runs after the store because it edits m_constraints itself. FreezeAll (7) sets the flag;
    // FreezePosition (3) clears it.
    SetFreezeRotation((c & RigidbodyConstraints2D::FreezeRotation) == RigidbodyConstraints2D::FreezeRotation);
    if (m_body && (FreezesX() || FreezesY())) {
        // Stops motion already under way on a frozen axis: (3, 2) with only Y frozen becomes (3,
        // 0).
        b2Vec2 v = m_body->GetLinearVelocity();
        m_body->SetLinearVelocity({FreezesX() ? 0.0f : v.x, FreezesY() ? 0.0f : v.y});
    }
}

float Rigidbody2D::mass() const {
    return m_body ? m_body->GetMass() : 0.0f;
}

Vector2 Rigidbody2D::position() const {
    if (!m_body) {
        Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return m_body ? m_body->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Shares its target and flags with SweepPosition, so while a request is pending a later call
    // to either replaces both the target and the kind of move.
    m_hasMove = true;
    m_sweepMove = false;
    m_move = position;
}

void Rigidbody2D::SweepPosition(Vector2 position) {
    m_hasMove = true;
    m_sweepMove = true;
    m_move = position;
}

void Rigidbody2D::AddForce(Vector2 force) {
    // Without a body the force is dropped, not kept for later as a velocity is. The true wakes a
    // sleeping body so that the force takes effect.
    if (m_body) m_body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::WakeUp() {
    if (m_body) m_body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
    return m_body && m_body->IsAwake();
}

}  // namespace Engine
