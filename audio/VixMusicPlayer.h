#pragma once
// The music channel: music entries of the audio setting played on the intro/loop player, with a
// player (user) volume and a story (flow) volume that multiply, cross-fades that wait for the end
// of the current bar, two kinds of layer switch that keep the musical position, one-shot stingers
// on a channel of their own ("VixMusic") and the play position kept over an audio-device change.
// It sits on the intro/loop player's own object.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioMixerGroup;
class IntroloopPlayer;
}  // namespace Engine

namespace Vix {

class MusicAudioData;
class VixAudioDataHandler;
class VixAudioPlayer;
class VixAudioSetting;

class VixMusicPlayer : public Engine::MonoBehaviour {
public:
    // The channel on the intro/loop player's object, made on the first call.
    static VixMusicPlayer* Create();

    // Keeps the data and makes the stinger channel on the setting's default music group.
    VixMusicPlayer* Init(std::shared_ptr<VixAudioDataHandler> dataHandler, const VixAudioSetting* setting);

    virtual bool IsPlaying() const;
    // The music entry of the key; null, with an error naming the key, when there is none or the
    // key is not music.
    const MusicAudioData* GetData(const std::string& key) const;

    // Starts the entry from its start; the clip's length, or 0 when nothing started.
    float PlayLoop(const std::string& key, float fadeTime, float targetVolume);
    // Cross-fades to the entry at the end of the current bar.
    void CrossMusic(const std::string& key, float targetVolume);
    void VerticalMixMusic(const std::string& key, float fadeTime, float targetVolume);
    void VerticalMixMusic_Naive(const std::string& key, float fadeTime, float targetVolume);
    // Forgets the entry and stops with the fade.
    void StopMusic(float fadeTime);
    // The player's own stop: the entry stays recorded.
    void StopPlayer(float fadeTime);
    // A random clip of the key on the stinger channel; -1 when the key has no audio data.
    int32_t PlayOneShot(const std::string& key);

    void SetPlayerVolume(float volume);
    float GetPlayerVolume() const { return m_playerManualVolume; }
    void SetFlowSetupVolume(float volume);
    float GetFlowSetupVolume() const { return m_flowSetupVolume; }
    float GetVolume() const { return modifiedVolume(); }
    void SetMute(bool mute);
    bool GetMute() const { return modifiedVolume() < 0.001f; }
    // Routes the music (not the stingers) to the group.
    void SetAudioMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group);

    const MusicAudioData* PlayingAudio() const { return m_playingAudio.get(); }
    float CurrentPlayTime() const { return m_currentPlayTime; }
    VixAudioPlayer* Stingers() const { return m_musicPlayerInternal.get(); }
    Engine::IntroloopPlayer* Player() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<VixMusicPlayer>&) {}

private:
    float modifiedVolume() const { return m_playerManualVolume * m_flowSetupVolume; }
    void TickVolumeToTrack();
    void StartPiece(const MusicAudioData& data, float fade, float startTime, float targetVolume);
    void VerticalMix(const std::string& key, float fadeTime, float targetVolume, bool naive);
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    Engine::Ref<VixAudioPlayer> m_musicPlayerInternal;
    std::shared_ptr<VixAudioDataHandler> m_dataHandler;
    std::shared_ptr<const MusicAudioData> m_playingAudio;
    float m_playerManualVolume = 1;
    float m_flowSetupVolume = 1;
    float m_currentPlayTime = 0;
};

inline const Engine::RegisterComponent<VixMusicPlayer> kVixMusicPlayerComponent;

}  // namespace Vix
