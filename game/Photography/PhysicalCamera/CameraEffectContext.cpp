/*
 * Registers the volume and the two effect records with the engine's reflection; the string keys
 * are separate from the member names, so renaming a member does not change them.
 */
#include "game/Photography/PhysicalCamera/CameraEffectContext.h"

#include "engine/render/volume/Volume.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void CameraEffectContext::Reflect(Engine::TypeBuilder<CameraEffectContext>& t) {
    t.Field("ppVolume", &CameraEffectContext::ppVolume);
    t.Field("dofParam", &CameraEffectContext::dofParam);
    t.Field("exposureParam", &CameraEffectContext::exposureParam);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
