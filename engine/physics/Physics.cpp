/*
 * Holds the registered 3D colliders and the trigger setting in one function-local state, and
 * answers ray casts by trying the colliders in turn. Raycast takes the front of RaycastAll's
 * sorted list, so one hit costs as much as all of them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/WorldReset.h"
#include "engine/physics/Collider.h"

namespace Engine {

namespace {
struct State {
    std::vector<Ref<Collider>> colliders;
    bool hitTriggers = true;
};
State& S() {
    static State s;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = State(); });
    return s;
}
}  // namespace

void Physics::Register(Collider* c) {
    S().colliders.emplace_back(c);
}

void Physics::Unregister(Collider* c) {
    // Entries whose collider is gone are dropped along the way.
    std::erase_if(S().colliders, [c](const Ref<Collider>& r) { return !r || r.get() == c; });
}

bool Physics::queriesHitTriggers() {
    return S().hitTriggers;
}
void Physics::SetQueriesHitTriggers(bool on) {
    S().hitTriggers = on;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // Walks a copy, so a change to the list during the casts can't invalidate the loop.
    for (auto& ref : std::vector<Ref<Collider>>(S().colliders)) {
        Collider* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->isTrigger() && !S().hitTriggers) continue;
        // Layer 2 tests bit 4, which the default mask leaves out.
        if ((layerMask & (1 << c->gameObject()->layer())) == 0) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace Engine
