/*
 * Passes a grain intensity to the volume's film grain unchanged, looking the effect up on every
 * call instead of keeping a pointer to it.
 */
#include "game/Photography/PhysicalCamera/UniversalFilmGrainController.h"

#include "engine/render/volume/PostEffects.h"
#include "game/Photography/PhysicalCamera/VolumeEffect.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void UniversalFilmGrainController::SetParam(float intensity) {
    VolumeEffect<Engine::FilmGrain>(m_effectingVolume, "FilmGrain is not found in the volume profile")
        .intensity.Override(intensity);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
