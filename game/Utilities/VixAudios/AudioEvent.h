#pragma once
// One audio instruction of a flow action, run when an audio moment named ListeningEvent reaches
// the running action: music through the music front, stingers, sound effects and loops on their
// channels, ambience beds through the ambience manager. Each run is reported once to the audio
// hook ("PlayBGM", key, "volume 0.8, fade 1").
#include <memory>
#include <string>

#include "audio/AmbienceEnviroment.h"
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
    std::shared_ptr<Vix::AmbienceEnviroment> Ambient;
    CrossAudioParam CrossParam;

    // Never throws: a fault of content is logged and the instruction does nothing.
    virtual void Execute();
    // "called by {listening event}, {action} {key}".
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<AudioEvent>& t);

private:
    void Perform();
};

}  // namespace Tarn::Utilities
