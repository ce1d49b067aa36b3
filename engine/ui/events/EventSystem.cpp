/*
 * Runs pointer input for the newest enabled event system and orders what lies under a pointer.
 * OnEnable and OnDisable maintain a shared list whose last entry is the current system, and Update
 * on that one passes the frame to its input module. RaycastAll collects hits from the enabled
 * raycasters into the caller's list, then sorts them front to back using keys computed once per
 * raycaster. Its working lists are static and shared by all event systems, so casts have to run
 * one at a time.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/WorldReset.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

namespace {
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> list;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { list.clear(); });
    return list;
}
}  // namespace

// Dead entries are dropped first, so the last one is live. With A enabled and then B, B is current
// until it is disabled, and then A takes over again.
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

// Asked every frame: walks the components in place (no list is made).
BaseInputModule* EventSystem::currentInputModule() const {
    // The first active module in component order wins.
    for (const auto& c : gameObject()->Components())
        if (c->IsAlive())
            if (auto* m = dynamic_cast<BaseInputModule*>(c.get()); m && m->isActiveAndEnabled()) return m;
    return nullptr;
}

void EventSystem::Update() {
    // With several systems enabled only the current one runs, so a frame's input isn't processed
    // twice.
    if (current() != this) return;
    if (BaseInputModule* m = currentInputModule()) m->Process();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* m = currentInputModule();
    return m && m->IsPointerOverGameObject(pointerId);
}

// True when lhs lies in front of rhs. RaycastAll repeats these tests on cached keys, so a change
// here has to be made there too.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    BaseRaycaster* lm = lhs.module.get();
    BaseRaycaster* rm = rhs.module.get();
    if (lm != rm && lm && rm) {
        IEventCamera* lc = lm->eventCamera();
        IEventCamera* rc = rm->eventCamera();
        if (lc && rc && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
        // A graphic raycaster reports its sorting order on an overlay canvas and INT_MIN
        // otherwise, so an overlay of order 0 beats a canvas seen by a camera.
        if (lm->sortOrderPriority() != rm->sortOrderPriority())
            return lm->sortOrderPriority() > rm->sortOrderPriority();
        if (lm->renderOrderPriority() != rm->renderOrderPriority())
            return lm->renderOrderPriority() > rm->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    // Depths count only within one canvas tree; hits under different roots fall through to
    // distance.
    if (lhs.depth != rhs.depth && lm && rm && lm->rootRaycaster() == rm->rootRaycaster())
        return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // Scratch lists reused from cast to cast (casts never nest: no raycaster casts again).
    static std::vector<BaseRaycaster*> raycasters;
    BaseRaycaster::All(raycasters);
    for (BaseRaycaster* r : raycasters) {
        // The list is a snapshot, so each raycaster is checked again when its turn comes.
        Ref<BaseRaycaster> keep(r);
        if (!keep || !r->isActiveAndEnabled()) continue;
        r->Raycast(eventData, results);
    }
    if (results.size() < 2) return;
    // The comparer's module facts, asked once per module rather than per comparison.
    struct Key {
        const BaseRaycaster* module;
        const BaseRaycaster* root;
        bool hasCamera;
        float cameraDepth;
        int sortOrder, renderOrder;
    };
    static std::vector<Key> keys;
    keys.clear();
    keys.reserve(raycasters.size() + 1);
    auto keyOf = [&](const BaseRaycaster* m) -> const Key& {
        for (const Key& k : keys)
            if (k.module == m) return k;
        IEventCamera* cam = m ? m->eventCamera() : nullptr;
        keys.push_back({m, m ? m->rootRaycaster() : nullptr, cam != nullptr, cam ? cam->depth() : 0.0f,
                        m ? m->sortOrderPriority() : 0, m ? m->renderOrderPriority() : 0});
        return keys.back();
    };
    static std::vector<std::pair<const Key*, size_t>> order;
    order.clear();
    order.reserve(results.size());
    // The first pass creates every key; the second only looks them up, so the vector doesn't grow
    // while pointers into it are being stored.
    for (const RaycastResult& r : results) keyOf(r.module.get());
    for (size_t i = 0; i < results.size(); ++i) order.emplace_back(&keyOf(results[i].module.get()), i);
    // Sorting pairs of key and index leaves the results in place until the order is settled, and
    // ties keep their reported order.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const RaycastResult& lhs = results[a.second];
        const RaycastResult& rhs = results[b.second];
        const Key& lk = *a.first;
        const Key& rk = *b.first;
        if (lk.module != rk.module && lk.module && rk.module) {
            if (lk.hasCamera && rk.hasCamera && lk.cameraDepth != rk.cameraDepth)
                return lk.cameraDepth > rk.cameraDepth;
            if (lk.sortOrder != rk.sortOrder) return lk.sortOrder > rk.sortOrder;
            if (lk.renderOrder != rk.renderOrder) return lk.renderOrder > rk.renderOrder;
        }
        if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
        if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
        if (lhs.depth != rhs.depth && lk.module && rk.module && lk.root == rk.root)
            return lhs.depth > rhs.depth;
        if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
        return lhs.index < rhs.index;
    });
    static std::vector<RaycastResult> sorted;
    sorted.clear();
    sorted.reserve(results.size());
    for (auto& [key, i] : order) sorted.push_back(std::move(results[i]));
    results.swap(sorted);
    // After the swap this holds the moved-from hits; clearing drops them but keeps the capacity
    // for the next cast.
    sorted.clear();
}

}  // namespace Engine
