/*
 * Keeps root canvases fitted to the screen or their camera and works out which canvas draws which
 * graphic, in what order. Two caches hang on the world's hierarchy version: the ordered list of
 * active canvases, and each root's draw order. A root rebuilds the draw order for its whole tree
 * in one walk, handing graphics to nested canvases through AddDrawn, and build numbers tell each
 * canvas whether its own list is current. Geometry is synced on enable, from the setters that
 * affect it, and in LateUpdate.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {

namespace {
std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> list;
    // The static initialiser registers the reset once, on first use, so the list does not carry
    // canvases from one world into the next.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { list.clear(); });
    return list;
}
struct OrderCache {
    uint64_t version = 0;
    std::vector<Canvas*> canvases;
};
OrderCache& Order() {
    static OrderCache cache;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { cache = OrderCache(); });
    return cache;
}
// Numbers start at 1, so the 0 a canvas begins with means no build has filled it.
uint64_t NextBuild() {
    static uint64_t build = 0;
    return ++build;
}
}  // namespace

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    UIRenderer::Install();
    SyncRootGeometry();
}

void Canvas::OnDisable() {
    // Drops expired references along with this canvas.
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    OrderCache& cache = Order();
    uint64_t v = World::Get().HierarchyVersion();
    if (cache.version != v) {
        cache.canvases.clear();
        // The enabled list only tells whether the walk is worth doing; the order comes from
        // visiting the hierarchy, not from the order of enabling.
        if (!Enabled().empty()) {
            World::Get().ForEachGameObject(
                [&](GameObject* go) {
                    for (auto* c : go->GetComponents<Canvas>())
                        if (c->enabled()) cache.canvases.push_back(c);
                },
                false);
        }
        cache.version = v;
    }
    // Returned by value, so a caller's loop stays valid if the cache is rebuilt while it runs.
    return cache.canvases;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : ActiveCanvases()) c->SyncRootGeometry();
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    SyncRootGeometry();
}

void Canvas::SetPlaneDistance(float d) {
    m_planeDistance = d;
    SyncRootGeometry();
}

void Canvas::SetScaleFactor(float f) {
    if (f <= 0) return;
    m_scaleFactor = f;
    SyncRootGeometry();
}

IEventCamera* Canvas::worldCamera() const {
    return m_camera.get();
}

void Canvas::SetWorldCamera(IEventCamera* camera) {
    m_camera.Set(camera);
    SyncRootGeometry();
}

bool Canvas::IsOverlay() const {
    return m_renderMode == RenderMode::ScreenSpaceOverlay ||
           (m_renderMode == RenderMode::ScreenSpaceCamera && worldCamera() == nullptr);
}

namespace {
// The first (or last) enabled canvas of an object, found without collecting its components: the
// tree's canvases are asked every frame.
Canvas* EnabledCanvasOn(const GameObject& go, bool last = false) {
    Canvas* found = nullptr;
    for (const auto& component : go.Components())
        if (component->IsAlive())
            if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->enabled()) {
                if (!last) return c;
                found = c;
            }
    return found;
}
}  // namespace

// The search starts at the parent, so a second canvas on the same object does not make this one
// nested.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (EnabledCanvasOn(*t->gameObject())) return false;
    return true;
}

int Canvas::sortingOrder() const {
    if (m_overrideSorting) return m_sortingOrder;
    // The nearest enabled canvas above answers by the same rule, so the value climbs until a
    // canvas overrides sorting or has none above it. With A (5) over B (9) over C, none
    // overriding, C reports 5; if B overrides, C reports 9.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (const Canvas* c = EnabledCanvasOn(*t->gameObject())) return c->sortingOrder();
    return m_sortingOrder;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Does not stop at the first match: each higher canvas replaces the last, leaving the topmost
    // one, or this canvas if there is none above.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(*t->gameObject(), true)) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::renderOrder() const {
    const Canvas* root = rootCanvas();
    int order = 0;
    // Counts the roots listed before this canvas's root. For root R1, its nested N, then root R2,
    // N gets 0 and R2 gets 1. A root that is not in the list gets the total number of roots.
    for (Canvas* c : ActiveCanvases()) {
        if (c == root) return order;
        if (c->isRootCanvas()) ++order;
    }
    return order;
}

void Canvas::SyncRootGeometry() {
    if (!gameObject() || m_renderMode == RenderMode::WorldSpace) return;
    // An overlay follows the screen only: nothing to do while neither it nor the tree changed.
    bool overlay = IsOverlay();
    uint64_t screen = Screen::Version(), tree = World::Get().HierarchyVersion();
    // Only overlays may skip the work: a camera can move without changing the screen or hierarchy
    // version, so camera canvases are recomputed at each call.
    if (overlay && m_syncedOverlay && m_syncedScreen == screen && m_syncedTree == tree &&
        m_syncedScale == m_scaleFactor)
        return;
    // A nested canvas keeps its own layout, and returns before the synced values are recorded.
    if (!isRootCanvas()) return;
    m_syncedOverlay = overlay;
    m_syncedScreen = screen;
    m_syncedTree = tree;
    m_syncedScale = m_scaleFactor;
    RectTransform* rt = rectTransform();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float sf = m_scaleFactor;
    Vector3 center{w / 2, h / 2, 0};
    Quaternion rotation = Quaternion::identity();
    float worldPerPixel = 1.0f;
    if (IEventCamera* cam = IsOverlay() ? nullptr : worldCamera()) {
        center = cam->ScreenToWorldPoint({w / 2, h / 2, m_planeDistance});
        // The view's width in world units at the plane distance, divided by its pixels, gives the
        // size of one pixel. Edges 19.2 units apart on a 1920 pixel screen give 0.01.
        Vector3 left = cam->ScreenToWorldPoint({0, h / 2, m_planeDistance});
        Vector3 right = cam->ScreenToWorldPoint({w, h / 2, m_planeDistance});
        worldPerPixel = (right - left).magnitude() / w;
        rotation = cam->cameraRotation();
    }
    float scale = sf * worldPerPixel;
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it, so the canvas ends up at the wanted world scale;
    // a zero parent scale leaves the value undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    // The size shrinks by the scale factor while the local scale grows by it, so the covered area
    // stays the same: 1920 x 1080 at factor 2 is 960 x 540 units, each two pixels wide.
    rt->SetSizeDelta({w / sf, h / sf});
    rt->SetLocalScale({div(scale, parentScale.x), div(scale, parentScale.y), div(scale, parentScale.z)});
    rt->SetRotation(rotation);
    rt->SetPosition(center);
}

const std::vector<Graphic*>& Canvas::graphics() const {
    const Canvas* root = rootCanvas();
    root->RebuildDrawOrderIfNeeded();
    // AddDrawn clears a list only when a graphic arrives, so a canvas that got none in the latest
    // build would still hold old pointers; they are dropped here.
    if (m_drawBuild != root->m_rootBuild) m_graphics.clear();
    return m_graphics;
}

namespace {
// `depth` is shared by the whole walk, while `current` is passed by value, so siblings after a
// nested canvas return to the outer one. For A, a nested canvas with B, then C, the depths are 0,
// 1, 2; the outer list is A, C and the nested one B.
void Visit(Transform* t, Canvas* current, int& depth, uint64_t build) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (auto* c : go->GetComponents<Canvas>())
        if (c->enabled() && c != current) {
            current = c;
            break;
        }
    for (auto* g : go->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        current->AddDrawn(g, depth++, build);
    }
    for (Transform* child : t->Children()) Visit(child, current, depth, build);
}
}  // namespace

void Canvas::RebuildDrawOrderIfNeeded() const {
    uint64_t v = World::Get().HierarchyVersion();
    if (m_drawVersion == v) return;
    m_drawVersion = v;
    uint64_t build = NextBuild();
    // Recorded even if the walk finds no graphics, so that canvases left empty can notice it.
    m_rootBuild = build;
    int depth = 0;
    Visit(transform(), const_cast<Canvas*>(this), depth, build);
}

void Canvas::AddDrawn(Graphic* g, int depth, uint64_t build) const {
    // The first graphic of a new build empties the previous list; later ones in that build append.
    if (m_drawBuild != build) {
        m_graphics.clear();
        m_drawBuild = build;
    }
    g->m_depth = depth;
    g->m_depthBuild = build;
    m_graphics.push_back(g);
}

// Binds the members directly, bypassing the setters and their sync; OnEnable and LateUpdate bring
// the geometry up to date.
void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::m_sortingOrder);
    t.Field("overrideSorting", &Canvas::m_overrideSorting);
    t.Field("renderMode", &Canvas::m_renderMode);
    t.Field("worldCamera", &Canvas::m_camera);
    t.Field("planeDistance", &Canvas::m_planeDistance);
}

}  // namespace Engine
