#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Engine {

float CanvasGroup::InheritedAlpha(const Transform* t) {
    float alpha = 1.0f;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            alpha *= g->alpha();
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::InheritedInteractable(const Transform* t) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::CanvasGroup>;

namespace Engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::m_alpha);
    t.Field("interactable", &CanvasGroup::m_interactable);
    t.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

}  // namespace Engine
