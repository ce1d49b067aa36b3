#pragma once

namespace Tarn::PhotographySystem::PhysicalCamera {

// Writes the depth of field of the camera's volume.
class IDepthOfFieldController {
public:
    virtual ~IDepthOfFieldController() = default;
    virtual void SetParam(float focusDistance, float focalLength, float aperture) = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
