#include "game/Utilities/VixAudios/CrossAudioParam.h"

namespace Tarn::Utilities {

void CrossAudioParam::Reflect(Engine::TypeBuilder<CrossAudioParam>& t) {
    t.Field("Volume", &CrossAudioParam::Volume);
    t.Field("FadeTime", &CrossAudioParam::FadeTime);
}

}  // namespace Tarn::Utilities
