/*
 * Reflects the asset base, then the three numeric bounds and the two fail-text prefixes, each
 * under its own member's name.
 */
#include "game/Settings/PhotographySetting.h"

namespace Tarn::Settings {

void PhotographySetting::Reflect(Engine::TypeBuilder<PhotographySetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("FocusDifferenceThreshold", &PhotographySetting::FocusDifferenceThreshold);
    t.Field("ExposureMinEV", &PhotographySetting::ExposureMinEV);
    t.Field("ExposureMaxEV", &PhotographySetting::ExposureMaxEV);
    t.Field("PhotographyExposureFail", &PhotographySetting::PhotographyExposureFail);
    t.Field("PhotographyDecoFail", &PhotographySetting::PhotographyDecoFail);
}

}  // namespace Tarn::Settings
