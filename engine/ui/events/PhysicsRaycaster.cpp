/*
 * Casts the pointer's camera ray against the 3D colliders and appends one result per hit, with
 * sorting layer and order left at 0.
 */
#include "engine/ui/events/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Ray ray;
    float distance = 0;
    if (!ComputeRay(eventData.position, ray, distance)) return;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, finalEventMask())) {
        RaycastResult r;
        r.gameObject = hit.collider->gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
        // Counts the entries already in the list too, so indices keep rising across raycasters
        // that share it.
        r.index = static_cast<float>(out.size());
        out.push_back(r);
    }
}

}  // namespace Engine
