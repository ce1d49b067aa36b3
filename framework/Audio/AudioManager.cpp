/*
 * Passes music and sound requests on to two AudioPlayer children, which do the actual playing.
 * Calls that take a path load the clip and forward it. The players are made in SingletonAwakened;
 * before that, and after ClearAll, the null checks turn play, stop and volume calls into no-ops.
 */
#include "framework/Audio/AudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::Audio::AudioManager>;

namespace Basalt::Audio {

void AudioManager::SingletonAwakened() {
    auto make = [this](const char* name) {
        // Each player needs an object of its own: AudioPlayer's Stop and SetMute reach everything
        // below their object, so on a shared one a music call would hit the sounds too.
        Engine::GameObject* go = Engine::GameObject::Create(name, transform());
        return Engine::Ref<AudioPlayer>(go->AddComponent<AudioPlayer>());
    };
    m_music = make("Music");
    m_sound = make("Sound");
    // A new player starts unmuted, so flags set earlier have to be handed over here.
    m_music->SetMute(m_isMusicMute);
    m_sound->SetMute(m_isSoundMute);
}

std::shared_ptr<Engine::AudioClip> AudioManager::LoadClip(const std::string& path) {
    return Engine::Resources::Load<Engine::AudioClip>(path);
}

void AudioManager::SetMusicVolume(float volume) {
    // The volume is not stored in the manager, so without a player the call is lost, unlike a
    // mute.
    if (m_music) m_music->SetVolume(volume);
}

void AudioManager::SetSoundVolume(float volume) {
    if (m_sound) m_sound->SetVolume(volume);
}

void AudioManager::SetIsMusicMute(bool mute) {
    m_isMusicMute = mute;
    if (m_music) m_music->SetMute(mute);
}

void AudioManager::SetIsSoundMute(bool mute) {
    m_isSoundMute = mute;
    if (m_sound) m_sound->SetMute(mute);
}

void AudioManager::PlayMusic(const std::string& path, bool isLoop, float delay) {
    // Only the path is compared. Asking for the same path with another loop flag or delay changes
    // nothing.
    if (path == m_musicPath) return;
    m_musicPath = path;
    auto clip = LoadClip(path);
    if (!clip) {
        Engine::Debug::LogWarning("Can not find the music: " + path);
        return;
    }
    PlayMusic(std::move(clip), isLoop, delay);
}

// A new music replaces the old at once.
void AudioManager::PlayMusic(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float delay) {
    // Tested before Stop, so a null clip leaves the current music running.
    if (!m_music || !clip) return;
    m_music->Stop();
    m_music->Play(std::move(clip), isLoop, delay, {});
}

void AudioManager::StopMusic() {
    if (!m_music) return;
    // Forgetting the path lets the same music be asked for again.
    m_musicPath.clear();
    m_music->Stop();
}

void AudioManager::PlaySound(const std::string& path, Callback callback) {
    // The zero must stay a float: a plain 0 would convert to float or bool equally well and make
    // the call ambiguous.
    PlaySound(LoadClip(path), 0.0f, std::move(callback));
}

void AudioManager::PlaySound(const std::string& path, float delay, Callback callback) {
    PlaySound(LoadClip(path), delay, std::move(callback));
}

void AudioManager::PlaySound(const std::string& path, bool isLoop, Callback callback) {
    PlaySound(LoadClip(path), isLoop, std::move(callback));
}

void AudioManager::PlaySound(const std::string& path, bool, float delay, Callback callback) {
    auto clip = LoadClip(path);
    // The other sound calls log nothing here for a missing clip; they drop the request without
    // calling the callback.
    if (!clip) {
        Engine::Debug::LogError("Can not find the sound: " + path);
        return;
    }
    PlaySound(std::move(clip), delay, std::move(callback));
}

void AudioManager::PlaySound(std::shared_ptr<Engine::AudioClip> clip, Callback callback) {
    PlaySound(std::move(clip), 0.0f, std::move(callback));
}

void AudioManager::PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, Callback callback) {
    if (!m_sound || !clip) return;
    m_sound->Play(std::move(clip), false, delay, std::move(callback));
}

void AudioManager::PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool, Callback callback) {
    PlaySound(std::move(clip), 0.0f, std::move(callback));
}

void AudioManager::PlaySoundByVolume(const std::string& path, float volume, Callback callback) {
    auto clip = LoadClip(path);
    if (!m_sound || !clip) return;
    // A volume of 0 does not silence the play: AudioPlayer takes anything not above 0 as its own
    // volume.
    m_sound->PlayByVolume(std::move(clip), volume, std::move(callback));
}

void AudioManager::StopSound() {
    if (m_sound) m_sound->Stop();
}

void AudioManager::StopAll() {
    if (m_music) m_music->Stop();
    if (m_sound) m_sound->Stop();
}

void AudioManager::ClearAll() {
    // Sounds already playing go on, and the stop calls no longer reach them.
    m_music = {};
    m_sound = {};
}

void AudioManager::Reflect(Engine::TypeBuilder<AudioManager>& t) {
    t.Field("m_isMusicMute", &AudioManager::m_isMusicMute);
    t.Field("m_isSoundMute", &AudioManager::m_isSoundMute);
}

}  // namespace Basalt::Audio
