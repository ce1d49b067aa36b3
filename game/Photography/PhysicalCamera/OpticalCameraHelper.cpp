/*
 * Converts camera settings to exposure values in stops, and an EV100 back to a linear factor.
 */
#include "game/Photography/PhysicalCamera/OpticalCameraHelper.h"

#include <cmath>

namespace Tarn::PhotographySystem::PhysicalCamera {

// For f/16, 0.005 s and ISO 200: 256 / 0.005 = 51200, × 100 / 200 = 25600, log2 ≈ 14.64.
float OpticalCameraHelper::ComputeEV100(float aperture, float shutterSpeed, float iso) {
    const float ratio = ((aperture * aperture) / shutterSpeed) * 100.0f / iso;
    return static_cast<float>(std::log2(static_cast<double>(ratio)));
}

// The result is the EV100 itself, in stops, not the linear factor of ConvertEV100ToExposure.
float OpticalCameraHelper::ComputeExposure(float aperture, float shutterSpeed, float iso) {
    return ComputeEV100(aperture, shutterSpeed, iso);
}

float OpticalCameraHelper::ComputeEVStandard(float aperture, float shutterSpeed) {
    const float ratio = (aperture * aperture) / shutterSpeed;
    return static_cast<float>(std::log2(static_cast<double>(ratio)));
}

// Each added stop halves the result: at scale 1.2, EV 0 gives about 0.833 and EV 1 about 0.417.
float OpticalCameraHelper::ConvertEV100ToExposure(float ev100, float exposureScale) {
    return 1.0f / (std::exp2(ev100) * exposureScale);
}

float OpticalCameraHelper::ConvertEV100ToExposure(float ev100) {
    return ConvertEV100ToExposure(ev100, 1.2f);
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
