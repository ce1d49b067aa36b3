/*
 * Plays music on two lanes, each an audio source with its own fade state. Play starts a fade-out
 * on the current lane, makes the other lane current and starts the new piece there; Update then
 * moves both fades on and stops a source whose fall has ended. A source's volume is its asset's
 * volume times the lane's envelope, so a change to either is heard only after Apply. The flag for
 * a playing piece is kept apart from the sources, because a piece fading out still sounds but no
 * longer counts as playing.
 */
#include "engine/audio/IntroloopPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IntroloopAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
Ref<IntroloopPlayer>& Kept() {
    static Ref<IntroloopPlayer> player;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { player.Reset(); });
    return player;
}
// Lets Playing return a reference even when there is no asset to refer to.
const std::shared_ptr<IntroloopAudio> kNone;
}  // namespace

IntroloopPlayer* IntroloopPlayer::Instance() {
    Ref<IntroloopPlayer>& kept = Kept();
    if (IntroloopPlayer* p = kept.get()) return p;
    GameObject* go = GameObject::Create("IntroloopPlayer");
    Object::DontDestroyOnLoad(go);
    kept = Ref<IntroloopPlayer>(go->AddComponent<IntroloopPlayer>());
    return kept.get();
}

float IntroloopPlayer::FadeInGain(float x) {
    return std::sin(std::clamp(x, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2);
}

float IntroloopPlayer::FadeOutGain(float x) {
    return std::cos(std::clamp(x, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2);
}

void IntroloopPlayer::Awake() {
    for (int i = 0; i < 2; ++i) {
        GameObject* child = GameObject::Create(i == 0 ? "Source A" : "Source B", transform());
        AudioSource* source = child->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetVolume(0);
        m_lanes[i].source = Ref<AudioSource>(source);
    }
}

void IntroloopPlayer::OnDestroy() {
    // Another instance being destroyed must not clear the reference to the kept one.
    if (Kept().get() == this) Kept().Reset();
}

void IntroloopPlayer::Apply(Lane& lane) {
    AudioSource* source = lane.source.get();
    if (!source) return;
    const float scale = lane.audio ? lane.audio->volume : 0;
    source->SetVolume(scale * lane.envelope);
}

void IntroloopPlayer::FadeOut(Lane& lane, float length) {
    AudioSource* source = lane.source.get();
    if (!source || !source->isPlaying()) return;
    if (length <= 0) {
        source->Stop();
        lane.fading = false;
        lane.envelope = 0;
        return;
    }
    // The fall begins at the present gain, not at 1, so a piece stopped halfway through its
    // fade-in falls from about 0.71 without a jump.
    lane.from = lane.envelope;
    lane.elapsed = 0;
    lane.length = length;
    lane.rising = false;
    lane.fading = true;
}

void IntroloopPlayer::Play(std::shared_ptr<IntroloopAudio> audio, float fadeLength, float startTime,
                           bool looping) {
    // An infinite or NaN length counts as 0, which switches at once.
    const float fade = std::isfinite(fadeLength) ? fadeLength : 0;
    Lane& old = Current();
    FadeOut(old, fade);
    // Cleared before the asset is checked, so a null asset leaves nothing counted as playing.
    m_playing = false;
    if (!audio || !audio->audioClip) return;
    m_current = 1 - m_current;
    Lane& lane = Current();
    AudioSource* source = lane.source.get();
    if (!source) return;
    // This lane may still be fading out an earlier piece when Play is called twice within one
    // fade; that piece is cut here.
    source->Stop();
    source->SetClip(audio->audioClip);
    source->SetOutputAudioMixerGroup(m_group);
    source->SetLoop(looping);
    const AudioClip& clip = *audio->audioClip;
    // The source counts in frames of the clip: a boundary of 2.5 s at 44100 Hz becomes frame
    // 110250.
    source->SetLoopStartSamples(static_cast<int64_t>(std::llround(audio->LoopStart() * clip.frequency())));
    // Set after the clip and before Play, which starts a stopped source from the time it was
    // given.
    source->SetTime(std::isfinite(startTime) ? std::max(startTime, 0.0f) : 0);
    lane.audio = std::move(audio);
    lane.elapsed = 0;
    lane.length = fade;
    lane.rising = fade > 0;
    lane.fading = fade > 0;
    lane.envelope = fade > 0 ? 0 : 1;
    // Sets the gain before the source starts, so a fade-in begins silent and not at the volume the
    // lane had last.
    Apply(lane);
    source->Play();
    m_playing = true;
}

void IntroloopPlayer::Stop(float fadeLength) {
    FadeOut(Current(), std::isfinite(fadeLength) ? fadeLength : 0);
    m_playing = false;
}

void IntroloopPlayer::Seek(float seconds) {
    if (AudioSource* source = Current().source.get()) source->SetTime(seconds);
}

bool IntroloopPlayer::IsPlaying() const {
    const AudioSource* source = Current().source.get();
    return m_playing && source && source->isPlaying();
}

float IntroloopPlayer::GetPlayheadTime() const {
    const AudioSource* source = Current().source.get();
    return IsPlaying() ? source->time() : 0;
}

int64_t IntroloopPlayer::GetPlayheadSample() const {
    const AudioSource* source = Current().source.get();
    return IsPlaying() ? source->timeSamples() : 0;
}

const std::shared_ptr<IntroloopAudio>& IntroloopPlayer::Playing() const {
    return IsPlaying() ? Current().audio : kNone;
}

void IntroloopPlayer::ApplyVolumeSettingToAllTracks() {
    // An envelope in mid-fade is kept; only the asset's scale is read afresh.
    for (Lane& lane : m_lanes) Apply(lane);
}

void IntroloopPlayer::Preload(const std::shared_ptr<IntroloopAudio>& audio) {
    if (audio && audio->audioClip) audio->audioClip->LoadAudioData();
}

void IntroloopPlayer::SetMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_group = std::move(group);
    for (Lane& lane : m_lanes)
        if (AudioSource* source = lane.source.get()) source->SetOutputAudioMixerGroup(m_group);
}

void IntroloopPlayer::Step(Lane& lane, float dt) {
    if (!lane.fading) return;
    lane.elapsed += dt;
    const float x = lane.length > 0 ? lane.elapsed / lane.length : 1;
    // A fall from 0.8 that is half done gives 0.8 x 0.707, about 0.57.
    lane.envelope = lane.rising ? FadeInGain(x) : lane.from * FadeOutGain(x);
    if (x >= 1) {
        lane.fading = false;
        if (!lane.rising) {
            // The cosine at the end of the curve is not exactly 0 in floating point, so silence is
            // set outright.
            lane.envelope = 0;
            if (AudioSource* source = lane.source.get()) source->Stop();
        }
    }
    Apply(lane);
}

void IntroloopPlayer::Update() {
    const float dt = Time::unscaledDeltaTime();
    // Both lanes are stepped, since the one that is not current may still be fading out.
    for (Lane& lane : m_lanes) Step(lane, dt);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::IntroloopPlayer>;
