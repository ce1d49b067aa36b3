#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::LayoutUtility {

namespace {
template <class F>
float Property(const RectTransform* rect, F get, float defaultValue) {
    if (!rect) return 0;
    float value = defaultValue;
    int maxPriority = INT32_MIN;
    for (auto& c : rect->gameObject()->Components()) {
        if (!c->IsAlive()) continue;
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        float prop = get(e);
        if (prop < 0) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->minWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->minHeight(); }, 0);
}

float GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](const ILayoutElement* e) { return e->preferredWidth(); }, 0)
                           : Property(
                                 rect, [](const ILayoutElement* e) { return e->preferredHeight(); }, 0);
    float mn = GetMinSize(rect, axis);
    return pref > mn ? pref : mn;
}

float GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleWidth(); }, 0)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleHeight(); }, 0);
}

bool IgnoresLayout(const RectTransform* rect) {
    for (auto* e : rect->gameObject()->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
    return false;
}

}  // namespace Engine::LayoutUtility
