/*
 * Formats the volume and fade pair as text and exposes both to reflection under the names Volume
 * and FadeTime.
 */
#include "game/Utilities/VixAudios/CrossAudioParam.h"

#include "engine/core/Format.h"

namespace Tarn::Utilities {

std::string CrossAudioParam::ToString() const {
    return Engine::Format("Volume: {0}, FadeTime: {1}", Volume, FadeTime);
}

void CrossAudioParam::Reflect(Engine::TypeBuilder<CrossAudioParam>& t) {
    t.Field("Volume", &CrossAudioParam::Volume);
    t.Field("FadeTime", &CrossAudioParam::FadeTime);
}

}  // namespace Tarn::Utilities
