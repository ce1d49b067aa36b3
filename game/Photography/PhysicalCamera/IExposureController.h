#pragma once

namespace Tarn::PhotographySystem::PhysicalCamera {

// Turns the camera's EV100 into the volume's post exposure.
class IExposureController {
public:
    virtual ~IExposureController() = default;
    virtual void SetParam(float exposureEV) = 0;
    // The post-exposure value written last.
    virtual float GetExposure() = 0;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
