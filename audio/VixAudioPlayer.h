#pragma once
// A player of one-shot sounds. Silent for now: every call is reported to the audio hook.
#include <cstdint>
#include <set>
#include <string>

#include "audio/VixAudioTrack.h"

namespace Engine {
class Transform;
}

namespace Vix {

class VixAudioPlayer {
public:
    // The index of the clip played; -1 when nothing plays (always, while audio is silent).
    int32_t PlayOneShot(const std::string& key, int32_t assign = -1);
    // One clip of the key as a 3D sound at the target; a missing target logs and plays nothing.
    void PlayOnceIn3D(const std::string& key, const Engine::Transform* target, float fadeDuration,
                      float targetVolume);
    // A 2D loop of the key fading in to the volume; the track stops it again.
    VixAudioTrack PlayLoop(const std::string& key, float fadeDuration, float targetVolume);
    // Stops a running loop of this player (another player's track is refused with a log).
    void StopLoop(const VixAudioTrack& track, float fadeDuration);
    bool IsLooping(const VixAudioTrack& track) const {
        return track.owner == this && m_loops.count(track.id);
    }

private:
    std::set<int32_t> m_loops;
    int32_t m_nextTrack = 1;
};

}  // namespace Vix
