#pragma once
// The music front the story and the screens talk to, over the music channel: it remembers the
// last music key asked for, so a play of the music already playing is ignored until a stop.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Vix {

class VixMusicPlayer;

class BGMManager : public Basalt::ComponentSingleton<BGMManager> {
public:
    // Starts the key on the music channel and answers its clip's length in seconds; 0, and
    // nothing starts, when the key is the one playing or the audio manager is gone.
    float PlayBGM(const std::string& key, float fadeTime, float volume);
    // Cross-fades to the key, the fade ending with the current bar.
    void CrossBGM(const std::string& key, float volume);
    void VerticalMixBGM(const std::string& key, float fadeTime, float volume);
    void VerticalMixBGM_Naive(const std::string& key, float fadeTime, float volume);
    // Forgets the key and stops the music with the fade (the channel keeps its last entry).
    void StopBGM(float fadeTime);
    // Tweens the story's music volume from where it is to `volume`.
    void SetFlowVolume(float fadeTime, float volume);
    // Tweens the player's music volume likewise.
    void SetPlayerVolume(float fadeTime, float volume);
    // Routes the music through the main mixer's group of that name.
    void SetAudioMixerGroup(const std::string& group);
    // Back to the audio setting's default music group.
    void ResetAudioMixerGroup();

    const std::string& MixerGroup() const { return m_group; }
    // The key playing; empty when none.
    const std::string& PlayingKey() const { return m_playingKey; }

    static void Reflect(Engine::TypeBuilder<BGMManager>&) {}

private:
    static VixMusicPlayer* Music();
    std::string m_group = "MusicDefault";
    std::string m_playingKey;
    Engine::Tween m_flowTween;
    Engine::Tween m_playerTween;
};

inline const Engine::RegisterComponent<BGMManager> kBGMManagerComponent;

}  // namespace Vix
