#pragma once
// 3D ray casts against the enabled 3D colliders. Layer masks select by the object's layer;
// triggers are hit unless turned off.
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                              int layerMask = DefaultRaycastLayers);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // The enabled colliders (the colliders register themselves).
    static void Register(Collider* c);
    static void Unregister(Collider* c);
};

}  // namespace Engine
