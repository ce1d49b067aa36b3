/*
 * Plays one music entry at a time on the intro/loop player and remembers it in m_playingAudio,
 * which the switch, volume and replay code all read. A start checks the key with GetData, takes
 * shared ownership of the entry through RequireMusic, and ends in StartPiece, which sets the
 * volume and calls the player. Update records the playhead each frame while music plays, so the
 * device-change handler has a position to seek to. Init has to run first: without its data handler
 * each key lookup fails, and stingers have no channel.
 */
#include "audio/VixMusicPlayer.h"

#include <cmath>
#include <utility>

#include "audio/MusicAudioData.h"
#include "audio/MusicBars.h"
#include "audio/VixAudioDataHandler.h"
#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/IntroloopAudio.h"
#include "engine/audio/IntroloopPlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Vix {

namespace {
// A cross-fade that cannot wait for a bar, and one with nothing to wait for.
constexpr float kPlainCrossFade = 1;

// Times in the reports, to the hundredth.
float Hundredths(float seconds) {
    // Scales, rounds and scales back: 2.347 becomes 234.7, then 235, then 2.35. CrossMusic and
    // VerticalMix round just the reported text; the player gets the full value.
    return std::round(seconds * 100) / 100;
}

bool Loops(const MusicAudioData& data) {
    // Any mode other than NonLooping counts as looping, including one added to the enum later.
    return data.Mode != LoopMode::NonLooping;
}
}  // namespace

VixMusicPlayer* VixMusicPlayer::Create() {
    Engine::IntroloopPlayer* player = Engine::IntroloopPlayer::Instance();
    // Looks for an existing component first, so repeated calls share one channel and its state. It
    // has to sit on the player's own object because Player() searches there.
    if (auto* music = player->GetComponent<VixMusicPlayer>()) return music;
    return player->gameObject()->AddComponent<VixMusicPlayer>();
}

void VixMusicPlayer::Awake() {
    Engine::AudioSettings::OnAudioConfigurationChanged().Add(
        Engine::Callback<bool>::Bind<&VixMusicPlayer::OnAudioConfigurationChanged>(this));
}

void VixMusicPlayer::OnDestroy() {
    // Must bind the same method and object as Awake did; a callback left behind would point at a
    // destroyed component.
    Engine::AudioSettings::OnAudioConfigurationChanged().Remove(
        Engine::Callback<bool>::Bind<&VixMusicPlayer::OnAudioConfigurationChanged>(this));
}

VixMusicPlayer* VixMusicPlayer::Init(std::shared_ptr<VixAudioDataHandler> dataHandler,
                                     const VixAudioSetting* setting) {
    m_dataHandler = std::move(dataHandler);
    // Without a setting the group is null, and that null is still handed to both the stinger
    // channel and the player below.
    auto group = setting ? setting->Group(setting->MusicDefault) : nullptr;
    // A second Init keeps the existing stinger channel, which is why the handler and group are set
    // again after this.
    if (!m_musicPlayerInternal)
        m_musicPlayerInternal = VixAudioPlayer::Create("VixMusic", transform(), group, m_dataHandler);
    m_musicPlayerInternal->SetDataHandler(m_dataHandler);
    m_musicPlayerInternal->SetMixerGroup(group);
    if (Engine::IntroloopPlayer* player = Player()) player->SetMixerGroup(group);
    return this;
}

Engine::IntroloopPlayer* VixMusicPlayer::Player() const {
    return GetComponent<Engine::IntroloopPlayer>();
}

bool VixMusicPlayer::IsPlaying() const {
    const Engine::IntroloopPlayer* player = Player();
    // The entry is tested as well as the player, so after StopMusic this is false at once, even if
    // the player is still fading out.
    return m_playingAudio && player && player->IsPlaying();
}

void VixMusicPlayer::Update() {
    if (IsPlaying()) m_currentPlayTime = Player()->GetPlayheadTime();
}

const MusicAudioData* VixMusicPlayer::GetData(const std::string& key) const {
    try {
        // A missing handler throws the same exception type as the catch below takes, so both cases
        // end in one logged error and null. Other exception types pass through to the caller.
        if (!m_dataHandler) throw AudioConfigurationException("Audio key not found: " + key);
        return &m_dataHandler->GetMusicAudioData(key);
    } catch (const AudioConfigurationException& e) {
        Engine::Debug::LogError(std::string("[VixMusicPlayer] ") + e.what());
        return nullptr;
    }
}

void VixMusicPlayer::StartPiece(const MusicAudioData& data, float fade, float startTime, float targetVolume) {
    auto audio = data.IntroAudio();
    Engine::IntroloopPlayer* player = Player();
    if (!audio || !player) return;
    // Set before Play so the piece starts at the right level. With a player volume of 0.5, a flow
    // volume of 0.8 and a target of 0.5, the result is 0.2.
    audio->volume = modifiedVolume() * targetVolume;
    player->Play(audio, fade, startTime, Loops(data));
}

float VixMusicPlayer::PlayLoop(const std::string& key, float fadeTime, float targetVolume) {
    if (!GetData(key)) return 0;
    // The handler needs no null check here, because GetData has already returned null without one.
    m_playingAudio = m_dataHandler->RequireMusic(key);
    auto audio = m_playingAudio->IntroAudio();
    if (!audio) return 0;
    VixAudioManager::Report(
        {"MusicPlay", key, Engine::Format("fade {0}, volume {1}", fadeTime, targetVolume)});
    StartPiece(*m_playingAudio, fadeTime, 0, targetVolume);
    return audio->ClipLength();
}

void VixMusicPlayer::CrossMusic(const std::string& key, float targetVolume) {
    if (!GetData(key)) return;
    auto next = m_dataHandler->RequireMusic(key);
    auto audio = next->IntroAudio();
    if (!audio) return;
    audio->volume = modifiedVolume() * targetVolume;
    Engine::IntroloopPlayer* player = Player();
    auto playingAudio = m_playingAudio ? m_playingAudio->IntroAudio() : nullptr;
    const bool barsKnown =
        m_playingAudio && MusicBars::AreValid(m_playingAudio->Bars) && MusicBars::AreValid(next->Bars);
    // Bar timing needs a sounding clip and valid bars on both entries; if any of these is missing,
    // the new piece starts from 0 with the plain one-second fade.
    if (!IsPlaying() || !playingAudio || !playingAudio->audioClip || !barsKnown) {
        VixAudioManager::Report(
            {"MusicCross", key, Engine::Format("fade {0} s, start 0 s", kPlainCrossFade)});
        StartPiece(*next, kPlainCrossFade, 0, targetVolume);
    } else {
        const Engine::AudioClip& clip = *playingAudio->audioClip;
        const Engine::AudioClip* nextClip = audio->audioClip.get();
        // IsPlaying() was true on this branch, so the player is not null. The struct points into
        // the outgoing entry's bars, so that entry must stay alive until the fade is computed.
        MusicBars::Playing now{&m_playingAudio->Bars, clip.samples(), clip.length(),
                               player->GetPlayheadSample(), player->GetPlayheadTime()};
        MusicBars::Incoming incoming{next->Bars.front(), nextClip ? nextClip->samples() : 0,
                                     nextClip ? nextClip->length() : 0};
        const MusicBars::CrossFade cross = MusicBars::BarCrossFade(now, incoming);
        Engine::Debug::Log(Engine::Format(cross.lastBar ? "Play lasts bar fade : {0} start : {1} "
                                                        : "Play noraml bar fade : {0} start : {1} ",
                                          cross.fade, cross.startTime));
        VixAudioManager::Report(
            {"MusicCross", key,
             Engine::Format("fade {0} s, start {1} s", Hundredths(cross.fade), Hundredths(cross.startTime))});
        StartPiece(*next, cross.fade, cross.startTime, targetVolume);
    }
    // Replaced last, since the checks and bar arithmetic above describe the outgoing piece.
    m_playingAudio = std::move(next);
}

void VixMusicPlayer::VerticalMix(const std::string& key, float fadeTime, float targetVolume, bool naive) {
    if (!GetData(key)) return;
    auto next = m_dataHandler->RequireMusic(key);
    if (!m_playingAudio) {
        m_playingAudio = next;
        // With no earlier piece there is no position to keep, so this starts at 0 and is reported
        // as MusicPlay, not as a vertical mix.
        PlayLoop(key, fadeTime, targetVolume);
        Engine::Debug::LogWarning("Play " + key + " as vertical mix, but it's first music to play.");
        return;
    }
    auto before = m_playingAudio->IntroAudio();
    auto audio = next->IntroAudio();
    const Engine::IntroloopPlayer* player = Player();
    const float t = player ? player->GetPlayheadTime() : 0;
    // The naive switch reuses the playhead unchanged: at 12.5 s the new piece also starts at 12.5
    // s. The other one passes both loop starts along with the playhead, so intros of different
    // lengths can be taken into account.
    const float start = naive ? t
                              : MusicBars::VerticalMixStart(before ? before->LoopStart() : 0,
                                                            audio ? audio->LoopStart() : 0, t);
    m_playingAudio = next;
    if (!audio) return;
    VixAudioManager::Report({naive ? "MusicVerticalMixNaive" : "MusicVerticalMix", key,
                             Engine::Format("at {0} s (fade {1})", Hundredths(start), fadeTime)});
    StartPiece(*next, fadeTime, start, targetVolume);
}

void VixMusicPlayer::VerticalMixMusic(const std::string& key, float fadeTime, float targetVolume) {
    VerticalMix(key, fadeTime, targetVolume, false);
}

void VixMusicPlayer::VerticalMixMusic_Naive(const std::string& key, float fadeTime, float targetVolume) {
    VerticalMix(key, fadeTime, targetVolume, true);
}

void VixMusicPlayer::StopMusic(float fadeTime) {
    m_playingAudio.reset();
    // Cleared with the entry, so the next piece does not inherit the old position before its first
    // Update.
    m_currentPlayTime = 0;
    StopPlayer(fadeTime);
}

void VixMusicPlayer::StopPlayer(float fadeTime) {
    VixAudioManager::Report({"MusicStop", "", Engine::Format("fade {0}", fadeTime)});
    if (Engine::IntroloopPlayer* player = Player()) player->Stop(fadeTime);
}

int32_t VixMusicPlayer::PlayOneShot(const std::string& key) {
    VixAudioManager::Report({"Stinger", key, ""});
    // Also -1 before Init has created the channel; the report is sent either way.
    return m_musicPlayerInternal ? m_musicPlayerInternal->PlayOneShot(key) : -1;
}

void VixMusicPlayer::TickVolumeToTrack() {
    if (!m_playingAudio) return;
    if (auto audio = m_playingAudio->IntroAudio()) {
        audio->volume = modifiedVolume();
        if (Engine::IntroloopPlayer* player = Player()) player->ApplyVolumeSettingToAllTracks();
    }
    if (VixAudioPlayer* stingers = m_musicPlayerInternal.get()) stingers->SetVolume(modifiedVolume());
}

void VixMusicPlayer::SetPlayerVolume(float volume) {
    m_playerManualVolume = volume;
    TickVolumeToTrack();
}

void VixMusicPlayer::SetFlowSetupVolume(float volume) {
    m_flowSetupVolume = volume;
    TickVolumeToTrack();
}

void VixMusicPlayer::SetMute(bool mute) {
    // Mute writes the same field as SetPlayerVolume, so whichever is called later wins. The flow
    // volume is untouched.
    m_playerManualVolume = mute ? 0 : 1;
    TickVolumeToTrack();
}

void VixMusicPlayer::SetAudioMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group) {
    // Init sets the group on the same player, so a later Init replaces this choice.
    if (Engine::IntroloopPlayer* player = Player()) player->SetMixerGroup(std::move(group));
}

void VixMusicPlayer::OnAudioConfigurationChanged(bool) {
    // This check also guarantees that the entry and the player used below are not null.
    if (!IsPlaying()) return;
    auto audio = m_playingAudio->IntroAudio();
    const std::string clip =
        audio && audio->audioClip ? std::string(audio->audioClip->name()) : std::string();
    Engine::Debug::Log(Engine::Format("Replay {0} at {1}", clip, m_currentPlayTime));
    // Seeks to the time stored by the last Update, not to a playhead read after the device has
    // changed.
    Player()->Seek(m_currentPlayTime);
}

}  // namespace Vix

// Explicit instantiation, which emits the registration template's members for this component in
// this translation unit.
template struct Engine::RegisterComponent<Vix::VixMusicPlayer>;
