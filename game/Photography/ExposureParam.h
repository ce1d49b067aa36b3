#pragma once
// Exposure tuning of a scene: post-exposure = baseExposure - exposureMultipier × EV100.
// Effect controllers keep references to these very records.
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::PhotographySystem {

class ExposureParam {
public:
    float baseExposure = 0;
    float exposureMultipier = 1;

    static void Reflect(Engine::TypeBuilder<ExposureParam>& t);
};

}  // namespace Tarn::PhotographySystem
