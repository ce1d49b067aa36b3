#include "game/Utilities/VixAudios/AudioEvent.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Format.h"

namespace Tarn::Utilities {

void AudioEvent::Execute() {
    std::string detail = Engine::Format("volume {0}, fade {1}", CrossParam.Volume, CrossParam.FadeTime);
    if (!Ambient.empty()) detail += ", ambient " + Ambient;
    Vix::VixAudioManager::I()->Execute(std::string(Engine::EnumToString(Action)), Key, detail);
}

}  // namespace Tarn::Utilities

namespace Tarn::Utilities {

void AudioEvent::Reflect(Engine::TypeBuilder<AudioEvent>& t) {
    t.Field("ListeningEvent", &AudioEvent::ListeningEvent);
    t.Field("Action", &AudioEvent::Action).EnumsAsNumbers();
    t.Field("Key", &AudioEvent::Key);
    t.Field("Ambient", &AudioEvent::Ambient);
    t.Field("CrossParam", &AudioEvent::CrossParam);
}

}  // namespace Tarn::Utilities
