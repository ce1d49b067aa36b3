#pragma once
// The music channel's routing. Silent for now: every call is reported to the audio hook.
#include <string>

#include "framework/Utilities/Singleton.h"

namespace Vix {

class BGMManager : public Basalt::Singleton<BGMManager> {
public:
    void SetAudioMixerGroup(const std::string& group);
    // Back to the audio setting's default music group.
    void ResetAudioMixerGroup();

    const std::string& MixerGroup() const { return m_group; }

    // Starts the key on the intro/loop music player and answers the length in seconds of its
    // entry's clip; 0, and nothing starts, when the key is already playing or the audio manager
    // has no setting.
    float PlayBGM(const std::string& key, float fadeTime, float volume);
    // Stops the music with the fade.
    void StopBGM(float fadeTime);
    // The key playing; empty when none.
    const std::string& Playing() const { return m_playing; }

    static constexpr const char* MusicDefault = "MusicDefault";

private:
    friend class Basalt::Singleton<BGMManager>;
    BGMManager() = default;
    std::string m_group = MusicDefault;
    std::string m_playing;
};

}  // namespace Vix
