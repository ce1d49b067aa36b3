#include "audio/VixAudioSetting.h"

namespace Vix {

void VixAudioSetting::Reflect(Engine::TypeBuilder<VixAudioSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Datas", &VixAudioSetting::Datas);
}

}  // namespace Vix
