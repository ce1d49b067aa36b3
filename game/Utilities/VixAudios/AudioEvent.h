#pragma once
// One audio instruction of a flow action, run when an audio moment named ListeningEvent reaches
// the running action. Execute hands the instruction to the audio manager.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Utilities/VixAudios/AudioAction.h"
#include "game/Utilities/VixAudios/CrossAudioParam.h"

namespace Tarn::Utilities {

class AudioEvent {
public:
    virtual ~AudioEvent() = default;

    std::string ListeningEvent;
    AudioAction Action{};
    std::string Key;
    std::string Ambient;
    CrossAudioParam CrossParam;

    virtual void Execute();

    static void Reflect(Engine::TypeBuilder<AudioEvent>& t);
};

}  // namespace Tarn::Utilities
