#pragma once
// The one 2D physics world behind Physics2D and the collider and rigidbody components. Box2D
// stays inside PhysicsWorld2D.cpp.
#include <memory>
#include <vector>

#include "engine/events/ListenerList.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

class b2World;

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Get();
    b2World* world() const;

    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    // Drops the collider's shapes and reports the contacts that end with them at once.
    void Remove(Collider2D* c);

    void Sync();
    void Step(float dt);

    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
    // The nearest hit alone, found without allocating; colliders of `ignore` (and its children)
    // are passed through.
    RaycastHit2D RaycastFirst(Vector2 origin, Vector2 direction, float distance, int layerMask,
                              const GameObject* ignore = nullptr);
    std::vector<Collider2D*> OverlapShape(int kind, Vector2 point, Vector2 size, float angle, int layerMask);
    // Every other enabled collider whose shapes overlap the collider's, triggers included.
    std::vector<Collider2D*> OverlapCollider(const Collider2D* self);
    std::vector<RaycastHit2D> RayIntersection(const Ray& ray, float distance, int layerMask);

    // Called at the start of every real step, before the transforms are read: the place for
    // code that moves bodies once per step.
    ListenerList<> onStep{WalkRule::Live};

    Vector2 gravity = {0, -9.81f};
    float fixedDeltaTime = 0.02f;
    bool autoSimulation = true;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    struct Impl;

private:
    PhysicsWorld2D();
    // Enters, exits and (on a real step) stays of the touching composite-trigger pairs.
    void UpdateCompositePairs(bool reportStay);
    void ApplySweep(Rigidbody2D* rb);
    std::unique_ptr<Impl> m;
};

}  // namespace Engine
