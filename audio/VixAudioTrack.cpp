/*
 * Drives one audio source for the channel that owns the track. Volume changes go through
 * FadeSourceTo, which keeps a single tween at a time, and the level heard is the track volume
 * times the owner's. Play does not raise the volume: Awake and ResetTrack leave the source at 0,
 * so the caller also has to set one. A stop holds m_isStopping until ResetTrack, and volume
 * changes made meanwhile do not disturb its fade. SetHandler gives the track its owner, and
 * Dispose resets it before handing it back.
 */
#include "audio/VixAudioTrack.h"

#include <algorithm>

#include "audio/Audio3DSettings.h"
#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"

namespace Vix {

namespace {
// Clip returns a reference, so the answer for a track without a source must be an object that
// outlives the call.
const VixAudioTrack::ClipPtr kNoClip;
}

void VixAudioTrack::Awake() {
    Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<Engine::AudioSource>();
    m_source = source;
    source->SetVolume(0);
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    Engine::AudioSettings::OnAudioConfigurationChanged().Add(
        Engine::Callback<bool>::Bind<&VixAudioTrack::OnAudioConfigurationChanged>(this));
}

// The removal binds the same method and object as Awake did; a callback left behind would point at
// a destroyed track. The tween is killed so that it does not go on for a track that is gone.
void VixAudioTrack::OnDestroy() {
    Engine::AudioSettings::OnAudioConfigurationChanged().Remove(
        Engine::Callback<bool>::Bind<&VixAudioTrack::OnAudioConfigurationChanged>(this));
    m_tween.Kill();
}

// Remembers the position for OnAudioConfigurationChanged. A one-shot sets no clip on the source,
// so it leaves this time alone.
void VixAudioTrack::Update() {
    if (m_source && m_source->clip()) m_currentPlayTime = m_source->time();
}

const VixAudioTrack::ClipPtr& VixAudioTrack::Clip() const {
    return m_source ? m_source->clip() : kNoClip;
}

float VixAudioTrack::OwnerVolume() const {
    VixAudioPlayer* player = m_player.get();
    return player ? player->GetVolume() : 1;
}

float VixAudioTrack::RealVolume() const {
    return m_trackVolume * OwnerVolume();
}

// Replaces the running fade with one from the source's present volume to target. A duration of 0
// or less sets the volume and runs onComplete before returning; without a source neither happens.
void VixAudioTrack::FadeSourceTo(float target, float duration, std::function<void()> onComplete) {
    m_tween.Kill();
    Engine::AudioSource* source = m_source.get();
    if (!source) return;
    if (duration <= 0) {
        source->SetVolume(target);
        if (onComplete) onComplete();
        return;
    }
    // The tween can outlive the source, so its callbacks hold a Ref and test it on each use.
    Engine::Ref<Engine::AudioSource> ref(source);
    m_tween = Engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                 [ref](float v) {
                                     if (ref) ref->SetVolume(v);
                                 },
                                 target, duration)
                  .SetTarget(this);
    if (onComplete) m_tween.OnComplete(std::move(onComplete));
}

// A running fade is completed first, so the new one starts from the old one's target. With track
// volume 0.5 on a channel at 0.8 the source fades to 0.4. A track without an owner keeps its
// volume.
VixAudioTrack& VixAudioTrack::SetVolume(float volume, float duration) {
    if (!m_isStopping) m_tween.Complete();
    if (!IsHandling()) return *this;
    m_trackVolume = volume;
    // A stop's fade runs to its end.
    if (!m_isStopping) FadeSourceTo(OwnerVolume() * volume, duration);
    return *this;
}

VixAudioTrack& VixAudioTrack::SetVolume() {
    if (!m_isStopping) m_tween.Complete();
    if (IsHandling() && !m_isStopping) FadeSourceTo(m_trackVolume * OwnerVolume(), kDefaultFade);
    return *this;
}

void VixAudioTrack::SetMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group) {
    m_mixerGroup = group;
    if (m_source) m_source->SetOutputAudioMixerGroup(std::move(group));
}

void VixAudioTrack::Prepare() {
    if (m_source) m_source->SetEnabled(true);
}

VixAudioTrack& VixAudioTrack::SetLoop(bool loop) {
    if (m_source) m_source->SetLoop(loop);
    return *this;
}

void VixAudioTrack::SetParam(const AudioParam& param) {
    if (m_source) m_source->SetPitch(param.Pitch);
}

VixAudioTrack& VixAudioTrack::SetTime(float at) {
    if (m_source) m_source->SetTime(at);
    return *this;
}

// Copies the position in samples, not seconds, so no rounding comes between the two tracks; it is
// the same moment only for clips of equal sample rate.
VixAudioTrack& VixAudioTrack::SetTimeAs(const VixAudioTrack& other) {
    if (m_source && other.m_source) m_source->SetTimeSamples(other.m_source->timeSamples());
    return *this;
}

void VixAudioTrack::SetPosition(float x, float y, float z) {
    transform()->SetPosition(Engine::Vector3(x, y, z));
}

// A track without an owner is reported but still plays. The clip's name is read for the log before
// the pointer is moved into the source.
VixAudioTrack& VixAudioTrack::Play(ClipPtr clip) {
    if (!IsHandling())
        Engine::Debug::LogError(
            Engine::Format("Play {0} on a unhandling track", clip ? clip->name() : "null"));
    Engine::AudioSource* source = m_source.get();
    if (!source) return *this;
    source->SetClip(std::move(clip));
    source->SetEnabled(true);
    source->SetTimeSamples(0);
    source->Play();
    return *this;
}

// The shot does not become the source's clip, so Clip stays as it was. The pitch is set on the
// source itself and remains after the shot.
void VixAudioTrack::PlayOneShot(ClipPtr clip, const AudioParam& param) {
    Engine::AudioSource* source = m_source.get();
    if (!source) return;
    source->SetPitch(param.Pitch);
    source->SetEnabled(true);
    source->PlayOneShot(std::move(clip));
}

void VixAudioTrack::Set3DAudioEnabled(bool enabled) {
    m_is3D = enabled;
    Engine::AudioSource* source = m_source.get();
    if (!source) return;
    source->SetSpatialBlend(enabled ? 1.0f : 0.0f);
    if (enabled) {
        // IsDestroyed is asked first, so I() is not called once the manager is gone.
        VixAudioManager* manager = VixAudioManager::IsDestroyed() ? nullptr : VixAudioManager::I();
        if (manager && manager->ActiveSpatialSettings()) manager->ActiveSpatialSettings()->ApplyTo(*this);
    } else {
        // Back to the origin, so a reused track does not keep the place of its last 3-D target.
        transform()->SetPosition(Engine::Vector3(0, 0, 0));
    }
}

// Both ways stop the source and reset the track before onStop runs, so the handler finds it
// silent, without clip or key. Without a source onStop still runs, at once.
VixAudioTrack& VixAudioTrack::Stop(float fade, std::function<void()> onStop) {
    if (!IsHandling()) Engine::Debug::LogError("Stop a unhandling track");
    if (!m_source) {
        if (onStop) onStop();
        Engine::Debug::LogError("Stop a track who didn't bring AudioSource");
        return *this;
    }
    if (fade != 0) {
        // Raised before the fade starts: a negative fade completes inside FadeSourceTo, where
        // ResetTrack lowers the flag again, and raising it afterwards would leave it set.
        m_isStopping = true;
        Engine::Ref<VixAudioTrack> self(this);
        FadeSourceTo(0, fade, [self, onStop = std::move(onStop)] {
            if (VixAudioTrack* track = self.get()) {
                if (track->m_source) track->m_source->Stop();
                track->ResetTrack();
            }
            if (onStop) onStop();
        });
    } else {
        m_tween.Kill();
        m_source->Stop();
        ResetTrack();
        if (onStop) onStop();
    }
    m_currentPlayTime = 0;
    return *this;
}

// The track volume goes to 0 as well, so a change of channel volume during the pause re-applies 0
// and the track stays silent. That loses the old level, which is why Resume takes one.
VixAudioTrack& VixAudioTrack::Pause(float fade) {
    Engine::Ref<Engine::AudioSource> source = m_source;
    if (!source) return *this;
    if (fade != 0) {
        if (!m_isStopping) m_tween.Complete();
        m_trackVolume = 0;
        FadeSourceTo(0, fade, [source] {
            if (source) source->Pause();
        });
    } else {
        m_tween.Kill();
        m_trackVolume = 0;
        source->SetVolume(0);
        source->Pause();
    }
    return *this;
}

VixAudioTrack& VixAudioTrack::Resume(float fade, float vol) {
    // Runs before the paused test below, so a pause fade still under way is completed before the
    // source's state is read.
    SetVolume(vol, std::max(fade, 0.0f));
    if (Engine::AudioSource* source = m_source.get()) {
        source->SetEnabled(true);
        if (source->isPaused())
            source->UnPause();
        else if (!source->isPlaying())
            source->Play();
    }
    return *this;
}

void VixAudioTrack::ForceCompleteTweens() {
    if (!m_isStopping) m_tween.Complete();
}

// Stop and Dispose both come through here, so it must bear running twice in a row. The generation
// does not move; only SetHandler changes it.
void VixAudioTrack::ResetTrack() {
    Engine::AudioSource* source = m_source.get();
    if (source) {
        source->SetClip(nullptr);
        source->SetEnabled(false);
        source->SetPlayOnAwake(false);
    }
    m_currentPlayTime = 0;
    m_isStopping = false;
    m_key.clear();
    Set3DAudioEnabled(false);
    if (IsHandling()) {
        m_tween.Kill();
        m_trackVolume = 0;
        if (source) source->SetVolume(0);
    }
}

void VixAudioTrack::Dispose() {
    if (!m_disposeAction) {
        Engine::Debug::LogWarning("Recycle a track who didn't bring player");
        return;
    }
    ResetTrack();
    // Runs a copy, because an action that calls SetHandler would replace m_disposeAction while it
    // is executing.
    auto action = m_disposeAction;
    action(this);
}

void VixAudioTrack::SetHandler(VixAudioPlayer* player, std::function<void(VixAudioTrack*)> disposeAction) {
    m_player = player;
    m_disposeAction = std::move(disposeAction);
    // Work begun at generation 1 finds 2 after the hand-back and 3 after the next take, so it can
    // tell that a live track is no longer its own.
    ++m_generation;
}

void VixAudioTrack::OnAudioConfigurationChanged(bool) {
    Engine::AudioSource* source = m_source.get();
    if (!source || !source->clip()) return;
    // Only what was heard comes back, at the level it had: a paused loop stays paused, and the
    // channel volume is not applied a second time.
    bool wasPlaying = source->isPlaying();
    source->SetTime(m_currentPlayTime);
    Engine::Debug::Log(Engine::Format("Replay {0} at {1}", source->clip()->name(), m_currentPlayTime));
    if (!wasPlaying || m_isStopping) return;
    // A fade left running would overwrite the level set next. With track volume 0.5 and channel
    // 0.8 the source returns at 0.4.
    m_tween.Kill();
    source->SetVolume(RealVolume());
    source->Play();
    source->SetTime(m_currentPlayTime);
}

}  // namespace Vix

template struct Engine::RegisterComponent<Vix::VixAudioTrack>;
