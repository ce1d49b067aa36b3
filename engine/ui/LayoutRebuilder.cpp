#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::LayoutRebuilder {

namespace {
template <class I>
std::vector<I*> Enabled(RectTransform* rect) {
    std::vector<I*> out;
    for (auto& c : rect->gameObject()->Components()) {
        if (!c->IsAlive()) continue;
        auto* i = dynamic_cast<I*>(c.get());
        if (!i) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(i);
    }
    return out;
}

bool HasGroup(RectTransform* rect) {
    return !Enabled<LayoutGroup>(rect).empty();
}

template <class F>
void Calculate(RectTransform* rect, F&& f) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    if (HasGroup(rect))
        for (Transform* c : rect->Children())
            if (auto* rc = dynamic_cast<RectTransform*>(c)) Calculate(rc, f);
    for (ILayoutElement* e : Enabled<ILayoutElement>(rect)) f(e);
}

template <class F>
void Control(RectTransform* rect, F&& f) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(rect);
    if (controllers.empty()) return;
    // The object's own size first (fitters), then the placement of its children.
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<LayoutGroup*>(c)) f(c);
    for (ILayoutController* c : controllers)
        if (dynamic_cast<LayoutGroup*>(c)) f(c);
    for (Transform* c : rect->Children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) Control(rc, f);
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform* root) {
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

}  // namespace Engine::LayoutRebuilder
