/*
 * Tidies a profile's effect list after reading and describes the profile and the built-in effects
 * to reflection. Each effect names its parameters twice: in Reflect for content, and in
 * ListParameters for the stack and SetAllOverridesTo. A parameter missing from the second list
 * would keep its default in the stack whatever volumes say.
 */
#include "engine/render/volume/VolumeProfile.h"

#include <set>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "engine/render/volume/PostEffects.h"

template struct Engine::AutoRegister<Engine::VolumeProfile>;
template struct Engine::AutoRegister<Engine::DepthOfField>;
template struct Engine::AutoRegister<Engine::ColorAdjustments>;
template struct Engine::AutoRegister<Engine::FilmGrain>;

namespace Engine {

void VolumeProfile::OnAfterDeserialize() {
    std::set<std::type_index> seen;
    std::vector<std::shared_ptr<VolumeComponent>> kept;
    for (auto& c : components) {
        if (!c) continue;
        // Through a reference to a polymorphic object, typeid yields the derived effect's type,
        // not VolumeComponent.
        const VolumeComponent& effect = *c;
        // A set insert reports false for a type already present: FilmGrain, null, DepthOfField,
        // FilmGrain becomes FilmGrain, DepthOfField, with one error logged.
        if (!seen.insert(typeid(effect)).second) {
            Debug::LogError("VolumeProfile: a second effect of one type is ignored (" + std::string(name()) +
                            ")");
            continue;
        }
        kept.push_back(std::move(c));
    }
    components = std::move(kept);
}

void VolumeProfile::Reflect(TypeBuilder<VolumeProfile>& t) {
    t.Base<ScriptableObject>();
    t.Field("components", &VolumeProfile::components);
}

void DepthOfField::Reflect(TypeBuilder<DepthOfField>& t) {
    t.Base<VolumeComponent>();
    t.Field("mode", &DepthOfField::mode);
    t.Field("focusDistance", &DepthOfField::focusDistance);
    t.Field("focalLength", &DepthOfField::focalLength);
    t.Field("aperture", &DepthOfField::aperture);
}

void DepthOfField::ListParameters(std::vector<VolumeParameterBase*>& out) {
    // These are addresses of this instance's own members, so writes through them change this
    // effect directly.
    out.insert(out.end(), {&mode, &focusDistance, &focalLength, &aperture});
}

void ColorAdjustments::Reflect(TypeBuilder<ColorAdjustments>& t) {
    t.Base<VolumeComponent>();
    t.Field("postExposure", &ColorAdjustments::postExposure);
}

void ColorAdjustments::ListParameters(std::vector<VolumeParameterBase*>& out) {
    out.push_back(&postExposure);
}

void FilmGrain::Reflect(TypeBuilder<FilmGrain>& t) {
    t.Base<VolumeComponent>();
    t.Field("intensity", &FilmGrain::intensity);
}

void FilmGrain::ListParameters(std::vector<VolumeParameterBase*>& out) {
    out.push_back(&intensity);
}

}  // namespace Engine
