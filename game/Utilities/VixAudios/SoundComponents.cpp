// The sound triggers and switches of scene content.
#include <cmath>

#include "audio/VixAudioManager.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/reflection/Registration.h"
#include "game/Utilities/UpdateManager.h"
#include "game/Utilities/VixAudios/RandomIntervalSound.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"
#include "game/Utilities/VixAudios/VixMouseSoundEventTrigger.h"
#include "game/Utilities/VixAudios/VixSoundEventTrigger.h"

namespace Tarn::Utilities {

namespace {
// Checks IsDestroyed before asking for the instance, so a component disabled after the audio
// manager is gone gets null. The callers test the result and then play nothing.
Vix::VixAudioPlayer* SoundChannel() {
    Vix::VixAudioManager* audio = Vix::VixAudioManager::IsDestroyed() ? nullptr : Vix::VixAudioManager::I();
    return audio ? &audio->Sound() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- VixSoundEventTrigger

void VixSoundEventTrigger::Awake() {
    m_strParams = SoundName;
    // A second Awake refreshes the key above but must not wrap the delegate again, or one event
    // would play the sound twice.
    if (m_hooked) return;
    m_hooked = true;
    auto previous = m_receiverDelegate;
    Engine::Ref<VixSoundEventTrigger> self(this);
    // The earlier delegate is kept and runs first. The lambda holds a Ref instead of this, so if
    // it outlives the component it finds null and skips the sound.
    m_receiverDelegate = [previous, self](const std::string& text) {
        if (previous) previous(text);
        if (VixSoundEventTrigger* trigger = self.get()) trigger->TriggerSound(text);
    };
}

void VixSoundEventTrigger::TriggerSound(const std::string& sound) {
    if (Vix::VixAudioPlayer* channel = SoundChannel()) channel->PlayOneShot(sound);
}

void VixSoundEventTrigger::Reflect(Engine::TypeBuilder<VixSoundEventTrigger>& t) {
    t.Base<Basalt::EventTriggerBehaviourBase>();
    t.Field("SoundName", &VixSoundEventTrigger::SoundName);
}

// ---------------------------------------------------------------- VixMouseSoundEventTrigger

void VixMouseSoundEventTrigger::OnPointerDown(Engine::PointerEventData&) {
    if (MouseDown.empty()) return;
    // Passes -1 because no clip has been chosen yet, and keeps the number that comes back for the
    // release. Without a channel m_index keeps its earlier value.
    if (Vix::VixAudioPlayer* channel = SoundChannel()) m_index = channel->PlayOneShot(MouseDown, -1);
}

void VixMouseSoundEventTrigger::OnPointerUp(Engine::PointerEventData&) {
    if (MouseUp.empty()) return;
    // If the press returned 2, the release asks for clip 2. Its own result then overwrites
    // m_index.
    if (Vix::VixAudioPlayer* channel = SoundChannel()) m_index = channel->PlayOneShot(MouseUp, m_index);
}

void VixMouseSoundEventTrigger::Reflect(Engine::TypeBuilder<VixMouseSoundEventTrigger>& t) {
    t.Field("MouseDown", &VixMouseSoundEventTrigger::MouseDown);
    t.Field("MouseUp", &VixMouseSoundEventTrigger::MouseUp);
}

// ---------------------------------------------------------------- RandomIntervalSound

void RandomIntervalSound::OnEnable() {
    // OnDisable unregisters with an action bound to the same method and object, so the two calls
    // must stay matched.
    UpdateManager::RegisterUpdate(Engine::Action::Bind<&RandomIntervalSound::OnUpdate>(this));
}

void RandomIntervalSound::OnDisable() {
    UpdateManager::UnregisterUpdate(Engine::Action::Bind<&RandomIntervalSound::OnUpdate>(this));
}

// Both counters start at 0, so the first frame with a positive delta passes the test and plays. A
// drawn gap of 7 then keeps it silent until the count exceeds 7 seconds.
void RandomIntervalSound::OnUpdate() {
    m_timeCount += Engine::Time::deltaTime();
    if (m_timeCount <= m_waitTime) return;
    if (Vix::VixAudioPlayer* channel = SoundChannel()) channel->PlayOneShot(m_sound);
    // The count and the gap are renewed even when there was no channel to play on, so a missed
    // sound is not retried in the next frame.
    m_timeCount = 0;
    m_waitTime = m_min < m_max ? Engine::Random::Range(m_min, m_max) : m_min;
}

void RandomIntervalSound::Reflect(Engine::TypeBuilder<RandomIntervalSound>& t) {
    t.Field("m_sound", &RandomIntervalSound::m_sound);
    t.Field("m_min", &RandomIntervalSound::m_min);
    t.Field("m_max", &RandomIntervalSound::m_max);
}

// ---------------------------------------------------------------- SoundSwitch

void SoundSwitch::OnEnable() {
    m_vibration = std::make_unique<Vix::ContinousVibration>();
    UpdateManager::RegisterUpdate(Engine::Action::Bind<&SoundSwitch::OnUpdate>(this));
}

void SoundSwitch::Start() {
    // autoPlay is read here and not in OnEnable, so registering for updates does not by itself
    // start the loop.
    if (autoPlay) On();
}

void SoundSwitch::OnUpdate() {
    if (isVibrateSupport && m_isPlaying && m_vibration) m_vibration->Tick();
}

void SoundSwitch::On() {
    // A track that is still alive is resumed. If it has gone, the Ref reads null and a new loop
    // takes its place.
    if (Vix::VixAudioTrack* track = m_track.get()) {
        track->Resume(kFadeDuration, 1);
    } else if (Vix::VixAudioPlayer* channel = SoundChannel()) {
        m_track = channel->PlayLoop(m_sound, 0, 1);
    }
    m_isPlaying = true;
}

void SoundSwitch::Off() {
    Vix::VixAudioTrack* track = m_track.get();
    if (!track) return;
    // The track is paused and m_track kept, which is what lets the next On resume the loop.
    track->Pause(kFadeDuration);
    m_isPlaying = false;
}

void SoundSwitch::SetVolume(float vol) {
    // Acts on a live track only: a volume set before the first On is not remembered.
    if (Vix::VixAudioTrack* track = m_track.get()) track->SetVolume(vol, Vix::VixAudioTrack::kDefaultFade);
}

void SoundSwitch::OnDisable() {
    UpdateManager::UnregisterUpdate(Engine::Action::Bind<&SoundSwitch::OnUpdate>(this));
    if (m_track) {
        if (Vix::VixAudioPlayer* channel = SoundChannel()) channel->StopLoop(m_track);
        // Cleared even when the channel is gone, so the next On starts a new loop and does not
        // resume a stopped track.
        m_track = nullptr;
    }
    // A switch enabled again starts its loop afresh, so it must not read as playing meanwhile.
    m_isPlaying = false;
}

void SoundSwitch::Reflect(Engine::TypeBuilder<SoundSwitch>& t) {
    t.Field("autoPlay", &SoundSwitch::autoPlay);
    t.Field("m_sound", &SoundSwitch::m_sound);
    t.Field("isVibrateSupport", &SoundSwitch::isVibrateSupport);
}

// ---------------------------------------------------------------- SoundSwitchDeltaTicker

SoundSwitchDeltaTicker::SoundSwitchDeltaTicker(SoundSwitch* ss) : m_soundSwitch(ss) {
    if (!ss) throw Engine::ArgumentException("SoundSwitch is null");
}

void SoundSwitchDeltaTicker::Tick(float delta) {
    SoundSwitch* ss = m_soundSwitch.get();
    // The switch is held through a Ref, so ticks after its destruction do nothing.
    if (!ss) return;
    // The sign does not matter: -0.5 counts as movement, 0.0005 as stillness. The tests below call
    // On or Off only on a change of state, so the fades are not restarted every frame.
    bool moving = std::abs(delta) > kEplision;
    if (moving && !ss->isPlaying())
        ss->On();
    else if (!moving && ss->isPlaying())
        ss->Off();
}

}  // namespace Tarn::Utilities

template struct Engine::RegisterComponent<Tarn::Utilities::VixSoundEventTrigger>;
template struct Engine::RegisterComponent<Tarn::Utilities::VixMouseSoundEventTrigger>;
template struct Engine::RegisterComponent<Tarn::Utilities::RandomIntervalSound>;
template struct Engine::RegisterComponent<Tarn::Utilities::SoundSwitch>;
