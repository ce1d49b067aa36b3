#pragma once
// The 2D physics world (Box2D): stepped on the frame loop at a fixed step before the frame's
// Update, contacts reported after each step (nothing of ours runs inside the solver), and the
// queries. Layer masks select colliders by their object's layer.
#include <vector>

#include "engine/events/ListenerList.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace Engine {

class Collider2D;
class GameObject;

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static float fixedDeltaTime();
    // Non-positive steps are refused.
    static void SetFixedDeltaTime(float dt);
    static bool autoSimulation();
    // Off: the frame loop no longer steps the world; call Simulate.
    static void SetAutoSimulation(bool on);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);

    // One step of `step` seconds: transforms are read, the world is stepped, bodies write their
    // transforms and the contacts are reported.
    static void Simulate(float step);
    // Brings the world up to the transforms without stepping.
    static void SyncTransforms();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f,
                                int layerMask = DefaultRaycastLayers);
    // The same, passing through the colliders of `ignore` and its children (a piece casting from
    // inside its own shape).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                const GameObject* ignore);
    // Called at the start of every real step (the frame loop's or Simulate's), before the
    // transforms are read: code that moves bodies once per step listens here and removes itself
    // when disabled.
    static ListenerList<>& onStep();
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e30f,
                                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    // Colliders met by a 3D ray, each in the plane z of its object, nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = 1e30f,
                                                           int layerMask = DefaultRaycastLayers);
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = 1e30f,
                                           int layerMask = DefaultRaycastLayers);
};

}  // namespace Engine
