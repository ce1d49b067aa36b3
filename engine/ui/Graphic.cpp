/*
 * Finds what a drawable element takes from its ancestors: its canvas, its draw depth, its group
 * alpha and the filters that can veto a hit. The canvas and the filter list are gathered by
 * walking up the parents and kept until the world's hierarchy version changes. Raycast runs
 * through the kept list from the object itself upwards and reads enabled flags and group settings
 * afresh, since those are not stored in it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {

Canvas* Graphic::canvas() const {
    uint64_t v = World::Get().HierarchyVersion();
    if (m_canvasVersion == v) return m_canvas;
    m_canvas = nullptr;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (auto* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) {
                m_canvas = c;
                break;
            }
        if (m_canvas) break;
    }
    m_canvasVersion = v;
    return m_canvas;
}

int Graphic::depth() const {
    Canvas* c = canvas();
    if (!c || !isActiveAndEnabled()) return -1;
    Canvas* root = c->rootCanvas();
    root->RebuildDrawOrderIfNeeded();
    // A depth counts only if it carries the number of the root's current build, so the rebuild has
    // to come before this test; otherwise the graphic gives -1.
    return m_depthBuild == root->m_rootBuild ? m_depth : -1;
}

float Graphic::GetInheritedAlpha() const {
    return CanvasGroup::InheritedAlpha(transform());
}

const std::vector<Graphic::HitFilter>& Graphic::HitFilters() const {
    const uint64_t v = World::Get().HierarchyVersion();
    if (m_hitFiltersVersion == v) return m_hitFilters;
    m_hitFilters.clear();
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (auto& comp : t->gameObject()->Components()) {
            if (!comp->IsAlive()) continue;
            HitFilter f;
            f.component = comp.get();
            f.canvas = dynamic_cast<const Canvas*>(comp.get());
            f.filter = dynamic_cast<const ICanvasRaycastFilter*>(comp.get());
            if (!f.canvas && !f.filter) continue;
            f.group = dynamic_cast<const CanvasGroup*>(comp.get());
            f.behaviour = dynamic_cast<const Behaviour*>(comp.get());
            m_hitFilters.push_back(f);
        }
        // An empty entry closes each object's run, so Raycast can tell where to stop.
        m_hitFilters.push_back({});
    }
    m_hitFiltersVersion = v;
    return m_hitFilters;
}

bool Graphic::Raycast(Vector2 screenPoint, const IEventCamera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    bool stop = false;
    // By index: a filter's check may not add components, but the list stays valid if it does.
    const std::vector<HitFilter>& filters = HitFilters();
    for (size_t i = 0; i < filters.size(); ++i) {
        const HitFilter& f = filters[i];
        if (!f.component) {
            // An overriding canvas ends the walk only here, after the other filters on its own
            // object have had their say.
            if (stop) break;
            continue;
        }
        if (!f.component->IsAlive()) continue;
        if (f.canvas && f.canvas->overrideSorting()) stop = true;
        if (!f.filter) continue;
        if (f.group) {
            if (!f.group->enabled() || ignoreParentGroups) continue;
            // The group that sets this is still tested itself; groups after it are skipped, while
            // filters that are not groups go on being checked.
            if (f.group->ignoreParentGroups()) ignoreParentGroups = true;
        } else if (f.behaviour && !f.behaviour->enabled()) {
            continue;
        }
        if (!f.filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    return true;
}

}  // namespace Engine

namespace Engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::m_color);
    t.Field("raycastTarget", &Graphic::m_raycastTarget);
    // A shared material named by address (a raw image showing a render target through it).
    t.Field("material", &Graphic::m_material);
}

}  // namespace Engine
