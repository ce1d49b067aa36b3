#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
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
    return m_depthBuild == root->m_rootBuild ? m_depth : -1;
}

float Graphic::GetInheritedAlpha() const {
    return CanvasGroup::InheritedAlpha(transform());
}

bool Graphic::Raycast(Vector2 screenPoint, const IEventCamera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& comp : t->gameObject()->Components()) {
            if (!comp->IsAlive()) continue;
            if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->overrideSorting()) stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(comp.get());
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(comp.get())) {
                if (!group->enabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            } else if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->enabled()) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine
