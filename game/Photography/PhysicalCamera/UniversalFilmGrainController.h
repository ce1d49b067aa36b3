#pragma once
#include "engine/core/Ref.h"
#include "game/Photography/PhysicalCamera/IFilmGrainController.h"

namespace Engine {
class Volume;
}

namespace Tarn::PhotographySystem::PhysicalCamera {

// Overrides the profile's film-grain intensity. Throws "FilmGrain is not found in the volume
// profile" when the profile has none.
class UniversalFilmGrainController : public IFilmGrainController {
public:
    explicit UniversalFilmGrainController(Engine::Ref<Engine::Volume> volume)
        : m_effectingVolume(std::move(volume)) {}
    void SetParam(float intensity) override;

private:
    Engine::Ref<Engine::Volume> m_effectingVolume;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
