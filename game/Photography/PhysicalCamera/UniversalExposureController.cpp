/*
 * Turns an exposure value into the volume's post exposure and remembers the result for
 * GetExposure.
 */
#include "game/Photography/PhysicalCamera/UniversalExposureController.h"

#include "engine/render/volume/PostEffects.h"
#include "game/Photography/PhysicalCamera/VolumeEffect.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void UniversalExposureController::SetParam(float exposureEV) {
    auto& colour = VolumeEffect<Engine::ColorAdjustments>(
        m_effectingVolume, "ColorAdjustments is not found in the volume profile");
    // Subtracted, so with a positive multiplier a higher EV darkens the picture: base 15,
    // multiplier 1 and EV 14 give 1.
    m_exposure = m_exposureParam.baseExposure - m_exposureParam.exposureMultipier * exposureEV;
    colour.postExposure.Override(m_exposure);
}

// Unlike SetParam, gives null when the volume, profile or effect is absent.
Engine::ColorAdjustments* UniversalExposureController::GetColorAdjustment() const {
    const Engine::Volume* v = m_effectingVolume.get();
    return v && v->profile ? v->profile->Get<Engine::ColorAdjustments>() : nullptr;
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
