/*
 * Registers the two exposure numbers with the reflection system under the names of their members.
 */
#include "game/Photography/ExposureParam.h"

namespace Tarn::PhotographySystem {

void ExposureParam::Reflect(Engine::TypeBuilder<ExposureParam>& t) {
    t.Field("baseExposure", &ExposureParam::baseExposure);
    t.Field("exposureMultipier", &ExposureParam::exposureMultipier);
}

}  // namespace Tarn::PhotographySystem
