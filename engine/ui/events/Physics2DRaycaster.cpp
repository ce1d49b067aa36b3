/*
 * Turns each 2D hit along the pointer's camera ray into a result appended behind whatever the list
 * already holds.
 */
#include "engine/ui/events/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Ray ray;
    float distance = 0;
    if (!ComputeRay(eventData.position, ray, distance)) return;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, distance, finalEventMask())) {
        RaycastResult r;
        r.gameObject = hit.collider->gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = ray.GetPoint(hit.distance);
        r.worldNormal = Vector3(hit.normal.x, hit.normal.y, 0);
        r.screenPosition = eventData.position;
        // The size before the push: with three results already in the list, this hit gets index 3.
        r.index = static_cast<float>(out.size());
        // Sorting layer and order stay 0 for a collider whose object has no Renderer, so such hits
        // compare as the default layer.
        if (auto* renderer = hit.collider->gameObject()->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->sortingLayerID();
            r.sortingOrder = renderer->sortingOrder();
        }
        out.push_back(r);
    }
}

}  // namespace Engine
