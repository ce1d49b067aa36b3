#pragma once
// One playing loop of a channel, as the silent audio surface keeps it: the key it plays, the
// channel that owns it and whether it still plays. Handed out by VixAudioPlayer::PlayLoop and
// given back with StopLoop.
#include <string>

namespace Vix {

class VixAudioPlayer;

class VixAudioTrack {
public:
    VixAudioTrack(const VixAudioPlayer* owner, std::string key, float volume)
        : m_owner(owner), m_key(std::move(key)), m_volume(volume) {}

    const std::string& Key() const { return m_key; }
    float Volume() const { return m_volume; }
    bool IsPlaying() const { return m_playing; }
    const VixAudioPlayer* Owner() const { return m_owner; }

private:
    friend class VixAudioPlayer;
    const VixAudioPlayer* m_owner;
    std::string m_key;
    float m_volume;
    bool m_playing = true;
};

}  // namespace Vix
