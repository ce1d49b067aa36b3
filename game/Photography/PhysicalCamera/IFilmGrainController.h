#pragma once

namespace Tarn::PhotographySystem::PhysicalCamera {

// Writes the film grain of the camera's volume.
class IFilmGrainController {
public:
    virtual ~IFilmGrainController() = default;
    virtual void SetParam(float intensity) = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
