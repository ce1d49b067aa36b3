/*
 * Writes the camera's focus settings into the volume's depth of field, looking the effect up on
 * every call.
 */
#include "game/Photography/PhysicalCamera/UniversalDoFController.h"

#include "engine/render/volume/PostEffects.h"
#include "game/Photography/PhysicalCamera/VolumeEffect.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void UniversalDoFController::SetParam(float focusDistance, float focalLength, float aperture) {
    auto& dof = VolumeEffect<Engine::DepthOfField>(m_effectingVolume,
                                                   "DepthOfField is not found in the volume profile");
    dof.focusDistance.Override(focusDistance);
    // A linear remap of the lens value: offset 10 and multiplier 2 turn 18 mm into 46.
    dof.focalLength.Override(m_dofParam.focalLengthOffset + m_dofParam.focalLengthMultipier * focalLength);
    dof.aperture.Override(aperture);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
