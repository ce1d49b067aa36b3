/*
 * Keeps the list of enabled raycasters, filled by OnEnable and emptied by OnDisable, from which
 * All hands out the live ones.
 */
#include "engine/ui/events/BaseRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
std::vector<Ref<BaseRaycaster>>& Registry() {
    static std::vector<Ref<BaseRaycaster>> list;
    // A static initialiser, so the clearing callback is registered once, on first use.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { list.clear(); });
    return list;
}
}  // namespace

void BaseRaycaster::OnEnable() {
    Registry().emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<BaseRaycaster>& r) { return !r || r.get() == this; });
}

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<BaseRaycaster*> out;
    All(out);
    return out;
}

void BaseRaycaster::All(std::vector<BaseRaycaster*>& out) {
    out.clear();
    for (auto& r : Registry())
        if (BaseRaycaster* b = r.get()) out.push_back(b);
}

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    // Each raycaster found further up replaces the last, so the outermost remains; with none
    // above, this one is the root.
    const BaseRaycaster* root = this;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<BaseRaycaster>()) root = r;
    return const_cast<BaseRaycaster*>(root);
}

}  // namespace Engine
