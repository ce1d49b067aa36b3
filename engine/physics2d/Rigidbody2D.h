#pragma once
// A body the 2D physics moves: dynamic (forces, gravity, collisions), kinematic (moved by its
// velocity or by code, pushes dynamic bodies) or static. The colliders on its object and its
// children become its shapes. Its transform is read before each step and written after it.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"

class b2Body;

namespace Engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Which of the body's degrees of freedom the simulation and MovePosition leave alone.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}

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
    // A frozen position axis keeps its coordinate through steps and moves: its velocity is held
    // at zero and MovePosition changes only the free axes. Rotation is freezeRotation's flag.
    RigidbodyConstraints2D constraints() const;
    void SetConstraints(RigidbodyConstraints2D c);
    float mass() const;
    // The body's place in the simulation (the transform's until the next step writes it).
    Vector2 position() const;
    float rotation() const;
    // Moves the body there at the next step (a kinematic body sweeps, pushing what is in the way).
    void MovePosition(Vector2 position);
    // Moves the body towards there at the next step as far as its solid shapes go without
    // touching another body's solid shape (triggers never stop it); what is left of the way
    // slides along the shape it met. For pieces code drags through a maze.
    void SweepPosition(Vector2 position);
    void AddForce(Vector2 force);
    void WakeUp();
    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body() const { return m_body; }

private:
    friend class PhysicsWorld2D;
    template <class>
    friend struct Reflection;
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    bool m_freezeRotation = false;
    // The position bits are read from here; the rotation bit mirrors m_freezeRotation.
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    bool FreezesX() const {
        return (m_constraints & RigidbodyConstraints2D::FreezePositionX) != RigidbodyConstraints2D::None;
    }
    bool FreezesY() const {
        return (m_constraints & RigidbodyConstraints2D::FreezePositionY) != RigidbodyConstraints2D::None;
    }
    Vector2 m_pendingVelocity;
    float m_pendingAngular = 0;
    bool m_hasMove = false;
    bool m_sweepMove = false;
    Vector2 m_move;
    b2Body* m_body = nullptr;
};

template <>
struct EnumInfo<RigidbodyType2D> {
    using enum RigidbodyType2D;
    static constexpr EnumEntry<RigidbodyType2D> entries[] = {
        {"Dynamic", Dynamic}, {"Kinematic", Kinematic}, {"Static", Static}};
};
template <>
struct EnumInfo<RigidbodyConstraints2D> {
    using enum RigidbodyConstraints2D;
    static constexpr EnumEntry<RigidbodyConstraints2D> entries[] = {
        {"None", None},
        {"FreezePositionX", FreezePositionX},
        {"FreezePositionY", FreezePositionY},
        {"FreezePosition", FreezePosition},
        {"FreezeRotation", FreezeRotation},
        {"FreezeAll", FreezeAll},
    };
};

}  // namespace Engine
