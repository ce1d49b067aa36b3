#pragma once
// The framework's audio service: a scene singleton with one music player and one sound player
// (child objects made when it is created), loading clips by path from the resources folder. The
// game's own audio goes through the Vix library; nothing in it calls this.
//
// A music path asked for is remembered even when its clip is missing, so asking again does
// nothing until StopMusic. Sound plays never loop (the loop flag of the sound calls is not
// applied).
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioPlayer.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Basalt::Audio {

class AudioManager : public MonoSingleton<AudioManager> {
public:
    using Callback = AudioPlayer::Callback;
    std::string_view GetTypeName() const override { return "AudioManager"; }

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    bool IsMusicMute() const { return m_isMusicMute; }
    void SetIsMusicMute(bool mute);
    bool IsSoundMute() const { return m_isSoundMute; }
    void SetIsSoundMute(bool mute);

    void PlayMusic(const std::string& path, bool isLoop, float delay);
    void PlayMusic(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float delay);
    void StopMusic();

    void PlaySound(const std::string& path, Callback callback = {});
    void PlaySound(const std::string& path, float delay, Callback callback);
    void PlaySound(const std::string& path, bool isLoop, Callback callback);
    void PlaySound(const std::string& path, bool isLoop, float delay, Callback callback);
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, Callback callback = {});
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, Callback callback);
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, Callback callback);
    void PlaySoundByVolume(const std::string& path, float volume, Callback callback = {});
    void StopSound();
    void StopAll();
    // Forgets both players without destroying them; later calls do nothing.
    void ClearAll();

    const std::string& musicPath() const { return m_musicPath; }
    AudioPlayer* music() const { return m_music.get(); }
    AudioPlayer* sound() const { return m_sound.get(); }

    static void Reflect(Engine::TypeBuilder<AudioManager>& t);

protected:
    void SingletonAwakened() override;

private:
    static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path);

    std::string m_musicPath;
    Engine::Ref<AudioPlayer> m_music;
    Engine::Ref<AudioPlayer> m_sound;
    bool m_isMusicMute = false;
    bool m_isSoundMute = false;
};

inline const Engine::RegisterComponent<AudioManager> kAudioManagerComponent;

}  // namespace Basalt::Audio
