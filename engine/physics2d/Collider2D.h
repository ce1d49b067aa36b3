#pragma once
// Base of the 2D colliders: a shape on its object, part of the rigidbody above it (on the object
// or a parent) or, without one, static. Triggers report overlaps and push nothing. Enabled
// colliders take part; disabling one ends its contacts (exits are reported at once).
// A collider marked usedByComposite gives its shape to the CompositeCollider2D on its body's
// object instead: contacts then name the composite.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

class Collider2D : public MonoBehaviour {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool v);
    bool usedByComposite() const { return m_usedByComposite; }
    void SetUsedByComposite(bool v);
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 v);
    float density() const { return m_density; }
    void SetDensity(float d);
    float friction() const { return m_friction; }
    void SetFriction(float f);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float b);
    // The rigidbody whose shape this is, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies in the collider (as of the last physics sync).
    bool OverlapPoint(Vector2 point) const;
    // Every other enabled collider overlapping this one now, triggers included (no filter: the
    // caller drops what it does not want). None while this one is disabled.
    std::vector<Collider2D*> OverlapCollider() const;
    // World-space bounds of the shape as of the last physics sync.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the collider's own space (offset applied), before scale and placement.
    struct Shape {
        enum class Kind { Circle, Polygon, Chain } kind = Kind::Polygon;
        std::vector<Vector2> points;  // polygon or chain vertices; the circle's centre
        float radius = 0;
    };
    virtual Shape LocalShape() const = 0;
    // The same, written into `out` (its storage reused: a sync at rest allocates nothing).
    virtual void LocalShapeInto(Shape& out) const { out = LocalShape(); }
    // A CompositeCollider2D (answered without a cast: the world asks it of every collider each step).
    virtual bool IsComposite() const { return false; }

    template <class T>
    static void ReflectCollider(TypeBuilder<T>& t) {
        t.Field("isTrigger", &Collider2D::m_isTrigger);
        t.Field("usedByComposite", &Collider2D::m_usedByComposite);
        t.Field("offset", &Collider2D::m_offset);
    }

protected:
    // The shape changed: rebuilt at the next physics sync.
    void MarkShapeDirty() { m_shapeDirty = true; }

private:
    friend class PhysicsWorld2D;
    template <class>
    friend struct Reflection;
    bool m_isTrigger = false;
    bool m_usedByComposite = false;
    Vector2 m_offset;
    float m_density = 1.0f;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    bool m_shapeDirty = true;
    bool m_registered = false;
    b2Body* m_ownBody = nullptr;  // for a static collider
    b2Body* m_attachedBody = nullptr;
    Ref<Rigidbody2D> m_rigidbody;
    Ref<Collider2D> m_composite;  // the composite that took this shape, if any
    // Of a composite: where its body stood when its pairs were last tested.
    Vector2 m_testedPosition;
    float m_testedAngle = 0;
    std::vector<b2Fixture*> m_fixtures;
    unsigned long long m_shapeKey = 0;
};

}  // namespace Engine
