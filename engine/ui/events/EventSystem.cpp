#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

namespace {
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& list = Systems();
    std::erase_if(list, [](const Ref<EventSystem>& e) { return !e; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::OnEnable() {
    Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& e) { return !e || e.get() == this; });
}

BaseInputModule* EventSystem::currentInputModule() const {
    for (auto* m : GetComponents<BaseInputModule>())
        if (m->isActiveAndEnabled()) return m;
    return nullptr;
}

void EventSystem::Update() {
    if (current() != this) return;
    if (BaseInputModule* m = currentInputModule()) m->Process();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = currentInputModule();
    return m && m->IsPointerOverGameObject(pointerId);
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    BaseRaycaster* lm = lhs.module.get();
    BaseRaycaster* rm = rhs.module.get();
    if (lm != rm && lm && rm) {
        IEventCamera* lc = lm->eventCamera();
        IEventCamera* rc = rm->eventCamera();
        if (lc && rc && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
        if (lm->sortOrderPriority() != rm->sortOrderPriority())
            return lm->sortOrderPriority() > rm->sortOrderPriority();
        if (lm->renderOrderPriority() != rm->renderOrderPriority())
            return lm->renderOrderPriority() > rm->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    if (lhs.depth != rhs.depth && lm && rm && lm->rootRaycaster() == rm->rootRaycaster())
        return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::All()) {
        Ref<BaseRaycaster> keep(r);
        if (!keep || !r->isActiveAndEnabled()) continue;
        r->Raycast(eventData, results);
    }
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

}  // namespace Engine
