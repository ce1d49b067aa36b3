#pragma once
// One audio instruction of a flow action, run when an audio moment named ListeningEvent reaches
// the running action. Minimal for now: the audio work adds the ambience and cross-fade
// parameters and makes Execute play on the channels.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Utilities/VixAudios/AudioAction.h"

namespace Tarn::Utilities {

class AudioEvent {
public:
    virtual ~AudioEvent() = default;

    std::string ListeningEvent;
    AudioAction Action{};
    std::string Key;

    virtual void Execute() {}

    static void Reflect(Engine::TypeBuilder<AudioEvent>& t) {
        t.Field("ListeningEvent", &AudioEvent::ListeningEvent);
        t.Field("Action", &AudioEvent::Action).EnumsAsNumbers();
        t.Field("Key", &AudioEvent::Key);
    }
};

}  // namespace Tarn::Utilities
