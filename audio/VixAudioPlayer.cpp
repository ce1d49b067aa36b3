/*
 * Plays one channel's clips on tracks borrowed from the manager's shared pool. A play request
 * picks a clip through the data handler, reports itself and then, except for PlayLoop, leaves the
 * rest to a coroutine that waits out the entry's delay, starts the sound and hands its track back
 * at the end. Plain one-shots share a single default track; the other plays borrow one each.
 * Because a track can be handed back and lent again while a coroutine sleeps, the coroutines that
 * hold a borrowed track note its generation at the start and ask Owns before they touch it after a
 * wait.
 */
#include "audio/VixAudioPlayer.h"

#include <algorithm>

#include "audio/VibrationManager.h"
#include "audio/VixAudioDataHandler.h"
#include "audio/VixAudioHelper.h"
#include "audio/VixAudioManager.h"
#include "audio/VixAudioTrackPool.h"
#include "engine/async/NextFrame.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/render/RenderExceptions.h"

namespace Vix {

namespace {
std::string FadeVolume(float fade, float volume) {
    return Engine::Format("fade {0} volume {1}", fade, volume);
}
}  // namespace

VixAudioPlayer* VixAudioPlayer::Create(const std::string& name, Engine::Transform* root,
                                       std::shared_ptr<Engine::AudioMixerGroup> mixerGroup,
                                       std::shared_ptr<VixAudioDataHandler> dataHandler) {
    VixAudioManager::I()->Pool();  // the shared pool comes with the first channel
    auto* player = VixAudioHelper::CreateChild<VixAudioPlayer>(name, root);
    // The new player has borrowed no track yet, so this only stores the group for the tracks to
    // come.
    player->SetMixerGroup(std::move(mixerGroup));
    player->SetDataHandler(std::move(dataHandler));
    return player;
}

// ---------------------------------------------------------------- tracks

VixAudioTrack* VixAudioPlayer::GetTrack() {
    VixAudioTrack* track = VixAudioManager::I()->Pool().Get();
    if (!track) return nullptr;
    // Listed here for as long as it is borrowed, so that volume, routing and teardown reach it;
    // RecycleTrack takes it out again.
    m_tracks.emplace_back(track);
    // The callback holds a Ref to the player, not a bare this, because a track can finish after
    // its player is gone. In that case it goes straight back to the pool.
    track->SetHandler(this, [self = Engine::Ref<VixAudioPlayer>(this)](VixAudioTrack* t) {
        if (VixAudioPlayer* player = self.get())
            player->RecycleTrack(t);
        else if (VixAudioManager* manager = VixAudioManager::I())
            manager->Pool().Recycle(t);
    });
    return track;
}

// Cuts the link to this player first and returns the track to the pool last, since another channel
// may borrow it from then on. References that have gone dead are swept from the list on the way.
void VixAudioPlayer::RecycleTrack(VixAudioTrack* track) {
    if (!track) return;
    track->SetHandler(nullptr, {});
    std::erase_if(m_tracks, [track](const TrackRef& t) { return t.get() == track || !t; });
    // Forgetting it here makes the next one-shot borrow and set up a new default track.
    if (m_defaultTrack.get() == track) m_defaultTrack = nullptr;
    if (VixAudioManager* manager = VixAudioManager::I()) manager->Pool().Recycle(track);
}

// Both tests are needed. The player test rejects a track that is idle or lent to another channel;
// the generation test rejects one that this same channel has borrowed again for a later play.
bool VixAudioPlayer::Owns(const VixAudioTrack* track, uint64_t generation) const {
    return track && track->Player() == this && track->Generation() == generation;
}

// Borrowed on the first one-shot and then kept for the following ones. Returns null if the pool
// gives no track.
VixAudioTrack* VixAudioPlayer::DefaultTrack() {
    if (VixAudioTrack* track = m_defaultTrack.get()) return track;
    VixAudioTrack* track = GetTrack();
    if (!track) return nullptr;
    track->gameObject()->SetName("DefaultTrack_" + (m_mixerGroup ? m_mixerGroup->name() : std::string()));
    // The default track keeps its own volume at 1: a one-shot plays at track x channel volume.
    track->SetVolume(1, 0);
    track->SetMixerGroup(m_mixerGroup);
    track->Prepare();
    m_defaultTrack = track;
    return track;
}

void VixAudioPlayer::LogOnce(const std::string& key, const std::string& message) {
    // The set holds key and message together, so one key can log two different problems, but each
    // of them only once per player.
    if (m_logged.insert(key + "\n" + message).second) Engine::Debug::LogWarning(message);
}

// The report goes out even where the platform cannot vibrate, and its text says which case it was.
// With vibration switched off nothing is reported.
void VixAudioPlayer::TriggerVibration(const VibrationBase* vibration) {
    if (!m_isVibrationSupported || !vibration) return;
    VixAudioManager::Report(
        {"Haptic", "",
         vibration->Describe() +
             (VibrationManager::PlatformSupported() ? " (played)" : " (not on this platform)")});
    VibrationManager::I()->TriggerToPlatform(vibration);
}

// ---------------------------------------------------------------- one-shots

int32_t VixAudioPlayer::PlayOneShot(const std::string& key, int32_t assign) {
    // A negative assign picks at random; otherwise it is the clip's index. With three clips, 2
    // plays the last one, while 3 is logged once and returns -1.
    const AudioData* data = m_data ? m_data->GetAudioData(key) : nullptr;
    ClipPtr clip;
    int32_t index = -1;
    if (data) {
        if (assign < 0) {
            clip = m_data->GetRandom(key);
            index = m_data->IndexOf(key, clip);
        } else if (assign < static_cast<int32_t>(data->Clips.size())) {
            clip = data->Clips[static_cast<size_t>(assign)];
            index = assign;
        } else {
            LogOnce(key, Engine::Format("[VixAudioPlayer] {0} has no clip {1} (it has {2})", key, assign,
                                        data->Clips.size()));
        }
    }
    // Sent before the failure checks, so a request that plays nothing is still heard, with index
    // -1.
    VixAudioManager::Report({"PlayOneShot", key, "", index});
    if (!data) return -1;
    if (!clip) return -1;
    // Clip, delay and vibration are passed by value, so the sequence does not depend on the entry,
    // which a language change may replace during the delay.
    StartCoroutine(OneShotSequence(clip, data->Delay, m_data->GetVibration(key)));
    return index;
}

Engine::Routine VixAudioPlayer::OneShotSequence(ClipPtr clip, float delay,
                                                std::shared_ptr<VibrationBase> vibration) {
    co_await Engine::WaitForSeconds{delay};
    // Fetched after the wait, not before, because the default track may have been recycled in the
    // meantime.
    VixAudioTrack* track = DefaultTrack();
    if (!track) co_return;
    track->Set3DAudioEnabled(false);
    track->SetVolume(1, k_defaultFadeTime);
    track->PlayOneShot(clip);
    TriggerVibration(vibration.get());
    m_unloadHandler.PushClipAndHandleUnload(clip);
}

void VixAudioPlayer::StopOneShot() {
    // Reads m_defaultTrack directly, since DefaultTrack() would borrow a track just to stop it.
    // This stops the source that the one-shots share, not one chosen sound; a one-shot still in
    // its delay has not reached the source and is unaffected.
    if (VixAudioTrack* track = m_defaultTrack.get())
        if (Engine::AudioSource* source = track->GetAudioSource()) source->Stop();
}

VixAudioPlayer::TrackRef VixAudioPlayer::PlayOneShotWithSrc(const std::string& key, float fadeDuration,
                                                            float targetVolume) {
    ClipPtr clip = m_data ? m_data->GetRandom(key) : nullptr;
    VixAudioManager::Report({"PlayOneShotWithSrc", key, FadeVolume(fadeDuration, targetVolume),
                             clip ? m_data->IndexOf(key, clip) : -1});
    // Tested before a track is borrowed, so an unknown key or an entry without clips takes nothing
    // from the pool. Past this point the key is known to exist, so GetDelay below cannot throw for
    // it.
    if (!clip) {
        Engine::Debug::LogError("Can get any audioClip from key: " + key);
        return nullptr;
    }
    VixAudioTrack* track = GetTrack();
    if (!track) return nullptr;
    track->SetKey(key);
    // The generation is read now, while the track surely belongs to this play; the sequence
    // compares against it after each wait.
    StartCoroutine(SrcSequence(track, track->Generation(), clip, m_data->GetDelay(key), fadeDuration,
                               targetVolume, m_data->GetVibration(key)));
    return track;
}

Engine::Routine VixAudioPlayer::WaitForEnd(TrackRef track, uint64_t generation, float length) {
    // The deadline is the clip length plus 2 s, in unscaled time: a 3 s clip whose wait starts at
    // 10 s is given up at 15 s. It bounds the wait if the source never stops reporting that it
    // plays.
    const double until = Engine::Time::unscaledTimeAsDouble() + length + 2;
    // Ownership is tested first on every frame; it also covers a track that no longer exists, so
    // IsPlaying is not called on null.
    while (Owns(track.get(), generation) && track->IsPlaying() &&
           Engine::Time::unscaledTimeAsDouble() < until)
        co_await Engine::NextFrame{};
}

// A delayed play holds its track, paused and silent, until the delay is over.
Engine::Routine VixAudioPlayer::HoldForDelay(TrackRef track, ClipPtr clip, float delay) {
    // Playing before pausing gives the track its clip during the delay, so SearchExistTrack can
    // already find it.
    track->Play(clip);
    track->GetAudioSource()->Pause();
    track->SetVolume(0, 0);
    co_await Engine::WaitForSeconds{delay};
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
Engine::Routine VixAudioPlayer::SrcSequence(TrackRef track, uint64_t generation, ClipPtr clip, float delay,
                                            float fade, float volume,
                                            std::shared_ptr<VibrationBase> vibration) {
    if (delay > 0) {
        co_await HoldForDelay(track, clip, delay);
        // The track was stopped or lent out during the delay: the play is dropped without a sound
        // or a vibration.
        if (!Owns(track.get(), generation)) co_return;
    }
    track->Set3DAudioEnabled(false);
    track->Play(clip);
    track->SetVolume(volume, fade);
    // A looping track would not end by itself and would be held until WaitForEnd's deadline.
    track->SetLoop(false);
    TriggerVibration(vibration.get());
    track->SetMixerGroup(m_mixerGroup);
    co_await WaitForEnd(track, generation, clip->length());
    // A track handed back early (StopLoop) may belong to another play by now: leave it alone.
    if (Owns(track.get(), generation)) track->Dispose();
    // Reached even when the track was handed back early, because the clip itself still has to go
    // to the unload handler.
    m_unloadHandler.PushClipAndHandleUnload(clip);
}

// ---------------------------------------------------------------- loops and 3-D

VixAudioPlayer::TrackRef VixAudioPlayer::PlayLoop(const std::string& key, float fadeDuration,
                                                  float targetVolume) {
    // Starts at once, without a coroutine: the entry's delay and vibration are not used for loops.
    // The track stays borrowed until StopLoop or the end of the player.
    ClipPtr clip = m_data ? m_data->GetRandom(key) : nullptr;
    VixAudioManager::Report(
        {"PlayLoop", key, FadeVolume(fadeDuration, targetVolume), clip ? m_data->IndexOf(key, clip) : -1});
    VixAudioTrack* track = GetTrack();
    if (!track) return nullptr;
    track->SetKey(key);
    track->Set3DAudioEnabled(false);
    track->Play(clip);
    track->SetVolume(targetVolume, fadeDuration);
    track->SetLoop(true);
    track->SetMixerGroup(m_mixerGroup);
    return track;
}

void VixAudioPlayer::PlayLoop(const MusicAudioData&, float, float) {
    throw Engine::NotImplementedException("Intro/loop music plays on the music channel");
}

VixAudioPlayer::TrackRef VixAudioPlayer::PlayIn3DLoop(const std::string& key, const Engine::Transform* target,
                                                      float fadeDuration, float targetVolume) {
    VixAudioManager::Report({"PlayIn3DLoop", key, FadeVolume(fadeDuration, targetVolume)});
    return Start3D("PlayIn3DLoop", key, target, fadeDuration, targetVolume, true);
}

VixAudioPlayer::TrackRef VixAudioPlayer::PlayOnceIn3D(const std::string& key, const Engine::Transform* target,
                                                      float fadeDuration, float targetVolume) {
    // The detail is fade and volume joined by a dash here, not the FadeVolume wording the other
    // plays send; a listener that reads it must expect both.
    VixAudioManager::Report({"PlayOnceIn3D", key, Engine::Format("{0}-{1}", fadeDuration, targetVolume)});
    // Logged but not fatal: the sound still plays, placed at the origin by Sequence3D.
    if (!target) Engine::Debug::LogError("PlayOnceIn3D: target is null");
    return Start3D("PlayOnceIn3D", key, target, fadeDuration, targetVolume, false);
}

VixAudioPlayer::TrackRef VixAudioPlayer::Start3D(const char* operation, const std::string& key,
                                                 const Engine::Transform* target, float fadeDuration,
                                                 float targetVolume, bool loop) {
    const AudioData* data = m_data ? m_data->GetAudioData(key) : nullptr;
    if (!data) {
        LogOnce(key, std::string("[VixAudioPlayer] ") + operation + ": no audio data for " + key);
        return nullptr;
    }
    ClipPtr clip = m_data->GetRandom(key);
    VixAudioTrack* track = GetTrack();
    if (!track) return nullptr;
    track->SetKey(key);
    // The const_cast is there because the sequence keeps a Ref to a non-const Transform; it only
    // reads the position.
    StartCoroutine(Sequence3D(track, track->Generation(), clip, data->Delay, fadeDuration, targetVolume,
                              m_data->GetVibration(key), loop, const_cast<Engine::Transform*>(target)));
    return track;
}

Engine::Routine VixAudioPlayer::Sequence3D(TrackRef track, uint64_t generation, ClipPtr clip, float delay,
                                           float fade, float volume, std::shared_ptr<VibrationBase> vibration,
                                           bool loop, Engine::Ref<Engine::Transform> target) {
    if (delay > 0) {
        co_await HoldForDelay(track, clip, delay);
        if (!Owns(track.get(), generation)) co_return;
    }
    track->Set3DAudioEnabled(true);
    // Looked up after the delay, so a target destroyed meanwhile counts as null. The position is
    // copied once; the track does not follow a target that moves later.
    if (Engine::Transform* at = target.get()) {
        Engine::Vector3 p = at->position();
        track->SetPosition(p.x, p.y, p.z);
    } else {
        track->SetPosition(0, 0, 0);
        Engine::Debug::LogWarning("PlayIn3D: target is null");
    }
    track->Play(clip);
    track->SetVolume(volume, fade);
    track->SetLoop(loop);
    track->SetMixerGroup(m_mixerGroup);
    TriggerVibration(vibration.get());
    // A loop has no end to wait for, so the coroutine finishes here and leaves the track borrowed
    // for StopLoop.
    if (loop) co_return;
    // A null clip counts as length 0, which limits the wait to about 2 s.
    co_await WaitForEnd(track, generation, clip ? clip->length() : 0);
    if (Owns(track.get(), generation)) {
        // Switched off before Dispose, because afterwards the track may already serve another
        // play.
        track->Set3DAudioEnabled(false);
        track->Dispose();
    }
    m_unloadHandler.PushClipAndHandleUnload(clip);
}

bool VixAudioPlayer::StopLoop(const TrackRef& track, float fadeDuration) {
    VixAudioTrack* t = track.get();
    // Accepts any track this player has lent out, including those of PlayOneShotWithSrc; null and
    // tracks of other channels give false.
    if (!t || t->Player() != this) {
        Engine::Debug::Log("Try to stop a track which is not belong to this player!");
        return false;
    }
    VixAudioManager::Report({"StopLoop", t->Key(), Engine::Format("fade {0}", fadeDuration)});
    Engine::Ref<VixAudioTrack> ref(t);
    uint64_t generation = t->Generation();
    // The callback runs when the fade is over, perhaps long after this call returned true. The
    // generation test keeps it from disposing a track that has since been given to a new play.
    t->Stop(fadeDuration, [ref, generation] {
        if (VixAudioTrack* stopped = ref.get(); stopped && stopped->Generation() == generation)
            stopped->Dispose();
    });
    return true;
}

// An unknown key gives nullopt, while a known key with no track in use gives an empty list. Tracks
// are matched by clip and not by key, so one started under another key that shares the clip is
// found too.
std::optional<std::vector<VixAudioPlayer::TrackRef>> VixAudioPlayer::SearchExistTrack(
    const std::string& key) const {
    const AudioData* data = m_data ? m_data->GetAudioData(key) : nullptr;
    if (!data) return std::nullopt;
    std::vector<TrackRef> out;
    for (const TrackRef& track : m_tracks) {
        const VixAudioTrack* t = track.get();
        if (!t || !t->Clip()) continue;
        if (std::find(data->Clips.begin(), data->Clips.end(), t->Clip()) != data->Clips.end())
            out.push_back(track);
    }
    return out;
}

// ---------------------------------------------------------------- volume and routing

void VixAudioPlayer::SetVolume(float volume) {
    // Clamped to 0..1, so 1.5 is stored as 1.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    // Works on a copy because completing a fade can run StopLoop's callback, which disposes the
    // track and so erases it from m_tracks during the loop.
    std::vector<TrackRef> tracks = m_tracks;
    for (const TrackRef& track : tracks)
        if (VixAudioTrack* t = track.get()) {
            t->ForceCompleteTweens();
            t->SetVolume();
        }
}

void VixAudioPlayer::SetMute(bool mute) {
    if (mute)
        SetVolume(0);
    else
        SetVolume(m_volume);
}

void VixAudioPlayer::SetMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group) {
    // Stored for tracks borrowed later, then applied to those already out, so a running sound
    // changes its route as well.
    m_mixerGroup = std::move(group);
    for (const TrackRef& track : m_tracks)
        if (VixAudioTrack* t = track.get()) t->SetMixerGroup(m_mixerGroup);
}

void VixAudioPlayer::OnDestroy() {
    std::vector<TrackRef> tracks = std::move(m_tracks);
    m_tracks.clear();
    // IsDestroyed is asked before I(), since at shutdown the manager may be gone before its
    // channels. The tracks are then only unlinked, as there is no pool to return them to.
    VixAudioManager* manager = VixAudioManager::IsDestroyed() ? nullptr : VixAudioManager::I();
    for (const TrackRef& track : tracks)
        if (VixAudioTrack* t = track.get()) {
            // Unlinked before the recycle, so that a track cannot call back into a player that is
            // being destroyed.
            t->SetHandler(nullptr, {});
            if (manager) manager->Pool().Recycle(t);
        }
}

}  // namespace Vix

// Stands outside Vix because an explicit instantiation must appear in a namespace that encloses
// its template.
template struct Engine::RegisterComponent<Vix::VixAudioPlayer>;
