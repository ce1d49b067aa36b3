/*
 * Registers the fields of a panorama row and of the transition timings with the reflection system,
 * each under a string name that is separate from the C++ member, so renaming a member does not by
 * itself change the registered name.
 */
#include "game/Panoramas/PanoramaInfo.h"

#include "game/Panoramas/TransitionCommon.h"

namespace Tarn {

void PanoramaInfo::Reflect(Engine::TypeBuilder<PanoramaInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("Mode", &PanoramaInfo::Mode);
    t.Field("Scene", &PanoramaInfo::Scene);
    t.Field("spatialAudioSettings", &PanoramaInfo::spatialAudioSettings);
}

namespace Panoramas {
void TransitionCommon::Reflect(Engine::TypeBuilder<TransitionCommon>& t) {
    t.Field("MaskColor", &TransitionCommon::MaskColor);
    t.Field("FadeIn", &TransitionCommon::FadeIn);
    t.Field("FadeOut", &TransitionCommon::FadeOut);
    t.Field("Waiting", &TransitionCommon::Waiting);
    t.Field("DelayFadeIn", &TransitionCommon::DelayFadeIn);
}
}  // namespace Panoramas

}  // namespace Tarn
