#pragma once
// A channel of sounds: one-shots and loops. Silent for now: every call is reported to the audio
// hook, and the loops it plays are kept until they are stopped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/VixAudioTrack.h"

namespace Engine {
class Transform;
}

namespace Vix {

class VixAudioPlayer {
public:
    static constexpr float kDefaultStopFade = 0.5f;

    // The index of the clip played; -1 when nothing plays (always, while audio is silent).
    int32_t PlayOneShot(const std::string& key, int32_t assign = -1);
    // One clip of the key as a 3D sound at the target; a missing target logs and plays nothing.
    void PlayOnceIn3D(const std::string& key, const Engine::Transform* target, float fadeDuration,
                      float targetVolume);
    // Plays the key as a 2D loop fading to the volume, until StopLoop.
    std::shared_ptr<VixAudioTrack> PlayLoop(const std::string& key, float fadeDuration, float targetVolume);
    // False, with a log line, for a track of another channel (or none); that track is left alone.
    bool StopLoop(const std::shared_ptr<VixAudioTrack>& track, float fadeDuration = kDefaultStopFade);
    // The loops of this channel still playing, oldest first.
    const std::vector<std::shared_ptr<VixAudioTrack>>& Loops() const { return m_loops; }

private:
    std::vector<std::shared_ptr<VixAudioTrack>> m_loops;
};

}  // namespace Vix
