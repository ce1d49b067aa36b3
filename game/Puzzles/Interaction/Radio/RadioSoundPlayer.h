#pragma once
// One voice of the radio on the sound channel (the noise, or the coded signal) with a volume of
// its own that a playing track follows.
#include <string>

#include "engine/core/Ref.h"

namespace Vix {
class VixAudioTrack;
}

namespace Tarn::Puzzles::Radio {

class RadioSoundPlayer {
public:
    float volume = 1;

    // Silent below 0.001 (a track that plays goes on); otherwise replaces the playing one.
    void PlayOneShot(const std::string& key);
    void PlayLoop(const std::string& key);
    void Stop();
    void SetVolume(float v);
    bool IsPlaying() const { return static_cast<bool>(m_track); }

private:
    Engine::Ref<Vix::VixAudioTrack> m_track;
};

}  // namespace Tarn::Puzzles::Radio
