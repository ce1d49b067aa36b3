#pragma once
// Exposure arithmetic of a physical camera (single precision throughout, as the effects use it).
namespace Tarn::PhotographySystem::PhysicalCamera {

class OpticalCameraHelper {
public:
    OpticalCameraHelper() = delete;

    // EV100 = log2(N² / t × 100 / S) for f-number N, shutter time t (s) and ISO S. The product and
    // quotient stay in float; only the logarithm is taken in double. A zero shutter time gives +inf.
    static float ComputeEV100(float aperture, float shutterSpeed, float iso);
    static float ComputeExposure(float aperture, float shutterSpeed, float iso);
    // log2(N² / t): the exposure value without the ISO term.
    static float ComputeEVStandard(float aperture, float shutterSpeed);
    // 1 / (2^ev100 × exposureScale); the one-argument form uses the scale 1.2.
    static float ConvertEV100ToExposure(float ev100, float exposureScale);
    static float ConvertEV100ToExposure(float ev100);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
