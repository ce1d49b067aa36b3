#pragma once
// The smallest optical camera for tests: it reports a post exposure the test sets (or, left
// unset, its exposure base).
#include <optional>

#include "game/Photography/PhysicalCamera/OpticalCameraBase.h"

namespace TarnTest {

class PlainOpticalCamera : public Tarn::PhotographySystem::PhysicalCamera::OpticalCameraBase {
public:
    std::optional<float> exposureEV;
    float GetExposureEV() override {
        return exposureEV ? *exposureEV : cameraEffectContext.exposureParam.baseExposure;
    }
};

}  // namespace TarnTest
