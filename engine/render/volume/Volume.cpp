/*
 * Registers enabled volumes and blends their profiles into the effect values of one camera.
 * VolumeManager filters the registered volumes by state and layer mask, then hands them to the
 * single shared stack, which sorts them and resolves each effect type it already holds. Another
 * Update overwrites those values, so they must be read before the next camera's turn.
 */
#include "engine/render/volume/Volume.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/volume/VolumeManager.h"

template struct Engine::RegisterComponent<Engine::Volume>;

namespace Engine {

void Volume::OnEnable() {
    VolumeManager::Register(this);
}

void Volume::OnDisable() {
    VolumeManager::Unregister(this);
}

void Volume::Reflect(TypeBuilder<Volume>& t) {
    t.Field("isGlobal", &Volume::isGlobal);
    t.Field("priority", &Volume::priority);
    t.Field("profile", &Volume::profile).FormerlySerializedAs("sharedProfile");
}

// ---- the stack

void VolumeStack::Update(std::vector<Volume*> volumes) {
    // Later volumes overwrite earlier ones in Resolve, and the stable sort keeps enabling order on
    // ties: A, B, C with priorities 1, 0, 1 become B, A, C, so C wins.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    // Kept so that GetComponent can resolve a type first requested after this update.
    m_volumes.assign(volumes.begin(), volumes.end());
    for (auto& [type, e] : m_entries) Resolve(type, e);
}

void VolumeStack::Resolve(std::type_index type, Entry& e) const {
    std::vector<VolumeParameterBase*> out = e.value->parameters();
    std::vector<VolumeParameterBase*> defaults = e.defaults->parameters();
    for (size_t i = 0; i < out.size(); ++i) {
        // Without this reset, a value overridden for the previous camera would linger.
        out[i]->SetValueFrom(*defaults[i]);
        out[i]->overrideState = false;
    }
    for (const Ref<Volume>& ref : m_volumes) {
        const Volume* v = ref.get();
        if (!v || !v->profile) continue;
        for (const auto& c : v->profile->components) {
            if (!c || !c->active) continue;
            const VolumeComponent& effect = *c;
            // Exact type match: parameters are paired by index and SetValueFrom casts unchecked,
            // so both lists must come from the same type.
            if (std::type_index(typeid(effect)) != type) continue;
            std::vector<const VolumeParameterBase*> in = effect.parameters();
            for (size_t i = 0; i < out.size() && i < in.size(); ++i) {
                if (!in[i]->overrideState) continue;
                out[i]->SetValueFrom(*in[i]);
                out[i]->overrideState = true;
            }
        }
    }
}

// ---- the manager

VolumeStack& VolumeManager::stack() {
    if (!s_stack) s_stack = std::make_unique<VolumeStack>();
    return *s_stack;
}

void VolumeManager::Update(const Camera& camera) {
    Update(camera.volumeLayerMask());
}

void VolumeManager::Update(int layerMask) {
    std::vector<Volume*> seen;
    for (Volume* v : s_volumes) {
        if (!v->IsAlive() || !v->isActiveAndEnabled() || !v->isGlobal) continue;
        if (!LayerMask::Contains(layerMask, v->gameObject()->layer())) continue;
        seen.push_back(v);
    }
    stack().Update(std::move(seen));
}

void VolumeManager::Register(Volume* volume) {
    // A repeated registration keeps the volume's original place, and with it the tie order.
    if (std::find(s_volumes.begin(), s_volumes.end(), volume) == s_volumes.end()) s_volumes.push_back(volume);
}

void VolumeManager::Unregister(Volume* volume) {
    s_volumes.erase(std::remove(s_volumes.begin(), s_volumes.end(), volume), s_volumes.end());
}

}  // namespace Engine
