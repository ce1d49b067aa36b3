/*
 * Passes music requests to the audio manager's music channel and remembers the last key accepted.
 * The play calls first check that the channel exists and knows the key, so a refused request
 * leaves the remembered key as it was. The flow and player volumes are tweened apart, each with
 * its own handle. The mixer group is kept by name and looked up in the audio setting when it is
 * applied.
 */
#include "audio/BGMManager.h"

#include "audio/VixAudioManager.h"
#include "audio/VixMusicPlayer.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"

namespace Vix {

VixMusicPlayer* BGMManager::Music() {
    if (VixAudioManager::IsDestroyed()) return nullptr;
    // Without a setting the library has no music keys to play (a world without audio).
    VixAudioManager* audio = VixAudioManager::I();
    return audio && audio->Setting() ? &audio->Music() : nullptr;
}

float BGMManager::PlayBGM(const std::string& key, float fadeTime, float volume) {
    VixMusicPlayer* music = Music();
    // Only this play call turns away a repeated key; the cross-fade and the vertical mixes hand it
    // on to the channel.
    if (!music || key == m_playingKey || !music->GetData(key)) return 0;
    m_playingKey = key;
    return music->PlayLoop(key, fadeTime, volume);
}

void BGMManager::CrossBGM(const std::string& key, float volume) {
    VixMusicPlayer* music = Music();
    if (!music || !music->GetData(key)) return;
    m_playingKey = key;
    music->CrossMusic(key, volume);
}

void BGMManager::VerticalMixBGM(const std::string& key, float fadeTime, float volume) {
    VixMusicPlayer* music = Music();
    if (!music || !music->GetData(key)) return;
    m_playingKey = key;
    music->VerticalMixMusic(key, fadeTime, volume);
}

void BGMManager::VerticalMixBGM_Naive(const std::string& key, float fadeTime, float volume) {
    VixMusicPlayer* music = Music();
    if (!music || !music->GetData(key)) return;
    m_playingKey = key;
    music->VerticalMixMusic_Naive(key, fadeTime, volume);
}

void BGMManager::StopBGM(float fadeTime) {
    // Cleared before the channel is looked up, so the key is forgotten even without audio and the
    // next PlayBGM of it is not taken for a repeat.
    m_playingKey.clear();
    if (VixMusicPlayer* music = Music()) music->StopPlayer(fadeTime);
}

namespace {
// Tweens one of the channel's volumes, the tween tied to the music front.
Engine::Tween TweenVolume(BGMManager* owner, float fadeTime, float volume,
                          float (VixMusicPlayer::*get)() const, void (VixMusicPlayer::*set)(float)) {
    // Both callbacks look the channel up on each call instead of holding a pointer, because the
    // audio manager may be destroyed while the tween runs. Reading then gives 0 and writing does
    // nothing.
    auto read = [get] {
        VixMusicPlayer* m = VixAudioManager::IsDestroyed() ? nullptr : &VixAudioManager::I()->Music();
        return m ? (m->*get)() : 0.0f;
    };
    auto write = [set](float v) {
        if (VixAudioManager::IsDestroyed()) return;
        (VixAudioManager::I()->Music().*set)(v);
    };
    // Without a duration the volume is set at once, and the caller stores an empty tween.
    if (fadeTime <= 0) {
        write(volume);
        return {};
    }
    return Engine::Tweens::To(read, write, volume, fadeTime).SetTarget(owner);
}
}  // namespace

void BGMManager::SetFlowVolume(float fadeTime, float volume) {
    if (!Music()) return;
    // Two live tweens would write the same volume in turn, so the old one is killed first. The new
    // one starts from the getter's value: at 0.4, a call for 0 goes down from 0.4.
    m_flowTween.Kill();
    m_flowTween = TweenVolume(this, fadeTime, volume, &VixMusicPlayer::GetFlowSetupVolume,
                              &VixMusicPlayer::SetFlowSetupVolume);
}

void BGMManager::SetPlayerVolume(float fadeTime, float volume) {
    if (!Music()) return;
    m_playerTween.Kill();
    m_playerTween = TweenVolume(this, fadeTime, volume, &VixMusicPlayer::GetPlayerVolume,
                                &VixMusicPlayer::SetPlayerVolume);
}

void BGMManager::SetAudioMixerGroup(const std::string& group) {
    // Stored even when there is no setting to route with, so MixerGroup() gives the last name
    // asked for.
    m_group = group;
    VixAudioManager::Report({"SetAudioMixerGroup", "", group});
    VixAudioManager* audio = VixAudioManager::IsDestroyed() ? nullptr : VixAudioManager::I();
    const VixAudioSetting* setting = audio ? audio->Setting() : nullptr;
    if (setting) audio->Music().SetAudioMixerGroup(setting->Group(group));
}

void BGMManager::ResetAudioMixerGroup() {
    VixAudioManager* audio = VixAudioManager::IsDestroyed() ? nullptr : VixAudioManager::I();
    const VixAudioSetting* setting = audio ? audio->Setting() : nullptr;
    m_group = setting ? setting->MusicDefault : std::string("MusicDefault");
    VixAudioManager::Report({"ResetAudioMixerGroup", "", m_group});
    if (setting) audio->Music().SetAudioMixerGroup(setting->Group(m_group));
}

}  // namespace Vix

template struct Engine::RegisterComponent<Vix::BGMManager>;
