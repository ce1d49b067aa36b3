#pragma once
// Exposure tuning of a scene: post-exposure = baseExposure - exposureMultipier × EV100.
// Effect controllers keep references to these very records.
namespace Tarn::PhotographySystem {

class ExposureParam {
public:
    float baseExposure = 0;
    float exposureMultipier = 1;
};

}  // namespace Tarn::PhotographySystem
