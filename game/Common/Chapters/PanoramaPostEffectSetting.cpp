/*
 * Reflects the panorama key and its tint, the two fields of the record.
 */
#include "game/Common/Chapters/PanoramaPostEffectSetting.h"

namespace Tarn::Common {

void PanoramaPostEffectSetting::Reflect(Engine::TypeBuilder<PanoramaPostEffectSetting>& t) {
    t.Field("Panorama", &PanoramaPostEffectSetting::Panorama);
    t.Field("TintColor", &PanoramaPostEffectSetting::TintColor);
}

}  // namespace Tarn::Common
