#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Graphic.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

IEventCamera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    if (!c || c->IsOverlay()) return nullptr;
    return c->worldCamera();
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c && c->IsOverlay() ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    return c && c->IsOverlay() ? c->rootCanvas()->renderOrder() : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    c->rootCanvas()->SyncRootGeometry();
    const auto& graphics = c->graphics();
    if (graphics.empty()) return;
    IEventCamera* cam = eventCamera();
    Vector2 pos = eventData.position;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (pos.x < 0 || pos.x > w || pos.y < 0 || pos.y > h) return;
    Ray ray = RectTransformUtility::ScreenPointToRay(cam, pos);

    std::vector<Graphic*> hits;
    for (Graphic* g : graphics) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), pos, cam)) continue;
        if (cam && cam->WorldToScreenPoint(g->transform()->position()).z > cam->farClipPlane()) continue;
        if (g->Raycast(pos, cam)) hits.push_back(g);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](Graphic* a, Graphic* b) { return a->cachedDepth() > b->cachedDepth(); });

    for (Graphic* g : hits) {
        Transform* t = g->transform();
        Vector3 forward = t->forward();
        if (m_ignoreReversedGraphics) {
            bool facing;
            if (!cam) {
                facing = Vector3::Dot(Vector3::forward(), forward) > 0;
            } else {
                Vector3 camForward = cam->cameraRotation() * Vector3::forward() * cam->nearClipPlane();
                facing = Vector3::Dot(t->position() - cam->cameraPosition() - camForward, forward) >= 0;
            }
            if (!facing) continue;
        }
        float distance = 0;
        if (cam) {
            distance =
                Vector3::Dot(forward, t->position() - ray.origin()) / Vector3::Dot(forward, ray.direction());
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        r.screenPosition = pos;
        r.index = static_cast<float>(out.size());
        r.depth = g->cachedDepth();
        r.sortingLayer = c->sortingLayerID();
        r.sortingOrder = c->sortingOrder();
        r.worldPosition = ray.origin() + ray.direction() * distance;
        r.worldNormal = -forward;
        out.push_back(r);
    }
}

}  // namespace Engine
