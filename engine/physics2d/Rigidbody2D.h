#pragma once
// A body the 2D physics moves: dynamic (forces, gravity, collisions), kinematic (moved by its
// velocity or by code, pushes dynamic bodies) or static. The colliders on its object and its
// children become its shapes. Its transform is read before each step and written after it.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

class b2Body;

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

template <>
struct EnumInfo<RigidbodyType2D> {
    using enum RigidbodyType2D;
    static constexpr EnumEntry<RigidbodyType2D> entries[] = {
        {"Dynamic", Dynamic}, {"Kinematic", Kinematic}, {"Static", Static}};
};

class Rigidbody2D : public MonoBehaviour {
public:
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool v) { SetBodyType(v ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float g);
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float drag() const { return m_drag; }
    void SetDrag(float d);
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool v);
    float mass() const;
    // The body's place in the simulation (the transform's until the next step writes it).
    Vector2 position() const;
    float rotation() const;
    // Moves the body there at the next step (a kinematic body sweeps, pushing what is in the way).
    void MovePosition(Vector2 position);
    void AddForce(Vector2 force);
    void WakeUp();
    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body() const { return m_body; }

    static void Reflect(TypeBuilder<Rigidbody2D>& t);

private:
    friend class PhysicsWorld2D;
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    bool m_freezeRotation = false;
    Vector2 m_pendingVelocity;
    float m_pendingAngular = 0;
    bool m_hasMove = false;
    Vector2 m_move;
    b2Body* m_body = nullptr;
};

}  // namespace Engine
