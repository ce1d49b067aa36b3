/*
 * Finds the graphics of one canvas under a screen position and appends them as hits, the front one
 * first. Raycast turns the position into a ray, tests it against cached rectangles, asks the
 * surviving graphics themselves, sorts by depth and drops those behind the camera or, if so set,
 * facing away. SyncTargets rebuilds the cache when the graphics list, the hierarchy or a placement
 * changes. The camera and the two priorities feed EventSystem's ordering of hits across
 * raycasters.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/loop/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

Canvas* GraphicRaycaster::canvas() const {
    // The lookup runs again only after the hierarchy version changes; the lack of a canvas is
    // cached too.
    const uint64_t v = World::Get().HierarchyVersion();
    if (m_canvasVersion != v) {
        m_canvas = GetComponent<Canvas>();
        m_canvasVersion = v;
    }
    return m_canvas;
}

IEventCamera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    if (!c || c->IsOverlay()) return nullptr;
    return c->worldCamera();
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c && c->IsOverlay() ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

// A nested overlay canvas has its own sorting order but takes the render order of its root.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    return c && c->IsOverlay() ? c->rootCanvas()->renderOrder() : BaseRaycaster::renderOrderPriority();
}

// The rectangle test of RectTransformUtility::RectangleContainsScreenPoint on the cached mapping:
// the ray meets the rectangle's z = 0 plane inside the rectangle. Without a turn or scale the
// mapping only adds its offset (the same values in fewer steps).
bool GraphicRaycaster::LocalHitOf(const TargetHot& hot, const Target& t, Vector3 ro, Vector3 rd) {
    Vector3 o, d;
    if (hot.mapping == Mapping::MoveOnly) {
        o = ro + hot.offset;
        d = rd;
    } else if (hot.mapping == Mapping::General) {
        // x, y and z are where the world axes land in local space, so the origin is added to the
        // point but not to the direction.
        o = t.x * ro.x + t.y * ro.y + t.z * ro.z + t.origin;
        d = t.x * rd.x + t.y * rd.y + t.z * rd.z;
    } else {
        return false;
    }
    // A ray parallel to the plane has no single meeting point, and the division below needs a
    // nonzero d.z. From o = (3, 4, -10) with d = (0, 0, 1), along is 10 and the hit is (3, 4).
    if (Mathf::Abs(d.z) < 1e-12f) return false;
    float along = -o.z / d.z;
    if (along < 0) return false;
    Vector3 local = o + d * along;
    return hot.rect.Contains(Vector2(local.x, local.y));
}

void GraphicRaycaster::SyncTargets(const std::vector<Graphic*>& graphics) {
    const uint64_t h = World::Get().HierarchyVersion(), p = Transform::PlacementVersion();
    if (m_targetsOf == graphics.data() && m_targetCount == graphics.size() && m_targetsHierarchy == h &&
        m_targetsPlacement == p)
        return;
    m_targets.clear();
    m_hot.clear();
    m_targets.reserve(graphics.size());
    m_hot.reserve(graphics.size());
    auto exactly = [](Vector3 a, float x, float y, float z) { return a.x == x && a.y == y && a.z == z; };
    for (Graphic* g : graphics) {
        Target t{g, {}, {}, {}, {}};
        // Stays None when the graphic has no rect transform or no mapping, and LocalHitOf then
        // rejects it; the entry is still added so both lists share indices.
        TargetHot hot{{}, {}, Mapping::None};
        if (const RectTransform* rt = g->rectTransform()) {
            if (rt->WorldToLocalMapping(t.origin, t.x, t.y, t.z))
                hot.mapping = exactly(t.x, 1, 0, 0) && exactly(t.y, 0, 1, 0) && exactly(t.z, 0, 0, 1)
                                  ? Mapping::MoveOnly
                                  : Mapping::General;
            hot.offset = t.origin;
            hot.rect = rt->rect();
        }
        m_targets.push_back(t);
        m_hot.push_back(hot);
    }
    // Reading the rectangles may not move anything, but be sure the versions are the ones seen.
    m_targetsOf = graphics.data();
    m_targetCount = graphics.size();
    m_targetsHierarchy = World::Get().HierarchyVersion();
    m_targetsPlacement = Transform::PlacementVersion();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    // Has to come before the rectangles and versions are read below, or the cache could hold
    // geometry from before the sync.
    c->rootCanvas()->SyncRootGeometry();
    const auto& graphics = c->graphics();
    if (graphics.empty()) return;
    IEventCamera* cam = eventCamera();
    Vector2 pos = eventData.position;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Both edges count as inside: on a screen 1920 wide, x = 1920 passes and 1921 doesn't.
    if (pos.x < 0 || pos.x > w || pos.y < 0 || pos.y > h) return;
    Ray ray = RectTransformUtility::ScreenPointToRay(cam, pos);

    SyncTargets(graphics);
    std::vector<Graphic*>& hits = m_hits;
    hits.clear();
    const Vector3 ro = ray.origin(), rd = ray.direction();
    const bool axisRay = rd.x == 0 && rd.y == 0 && rd.z == 1;
    for (size_t i = 0; i < m_hot.size(); ++i) {
        const TargetHot& hot = m_hot[i];
        if (hot.mapping == Mapping::MoveOnly && axisRay) {
            // A ray straight along +z (an overlay canvas): it meets the plane where o.z is no
            // more than 0, at o itself; no step below can tell these apart.
            Vector3 o = ro + hot.offset;
            // At minus infinity the general path would compute 0 * infinity, which is NaN, for x
            // and y; the negated test also turns away a NaN z.
            if (!(o.z <= 0 && o.z > -std::numeric_limits<float>::infinity())) continue;
            if (!hot.rect.Contains(Vector2(o.x, o.y))) continue;
        } else {
            if (!LocalHitOf(hot, m_targets[i], ro, rd)) continue;
        }
        // These flags are read live because the cache isn't keyed on them.
        Graphic* g = m_targets[i].graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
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
                // A graphic turned 180 degrees about y has forward (0, 0, -1), so the dot is -1
                // and it is skipped.
                facing = Vector3::Dot(Vector3::forward(), forward) > 0;
            } else {
                Vector3 camForward = cam->cameraRotation() * Vector3::forward() * cam->nearClipPlane();
                facing = Vector3::Dot(t->position() - cam->cameraPosition() - camForward, forward) >= 0;
            }
            if (!facing) continue;
        }
        // Without a camera this stays 0 and the world position is the ray's origin. With one it is
        // the ray's distance to the graphic's plane: 10 / 1 for a plane 10 units straight ahead,
        // negative for one behind.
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
        // Counts the hits of earlier raycasters too, so the last tie-break in EventSystem follows
        // the order of reporting.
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
