/*
 * Builds parameter lists on demand through the derived effect's ListParameters; the pointers are
 * valid only while the effect lives.
 */
#include "engine/render/volume/VolumeComponent.h"

namespace Engine {

std::vector<VolumeParameterBase*> VolumeComponent::parameters() {
    std::vector<VolumeParameterBase*> out;
    ListParameters(out);
    return out;
}

std::vector<const VolumeParameterBase*> VolumeComponent::parameters() const {
    std::vector<VolumeParameterBase*> mut;
    // ListParameters is non-const, so implementations must only collect addresses, never change
    // the effect.
    const_cast<VolumeComponent*>(this)->ListParameters(mut);
    return {mut.begin(), mut.end()};
}

void VolumeComponent::SetAllOverridesTo(bool state) {
    for (VolumeParameterBase* p : parameters()) p->overrideState = state;
}

void VolumeComponent::Reflect(TypeBuilder<VolumeComponent>& t) {
    t.Field("active", &VolumeComponent::active);
}

}  // namespace Engine
