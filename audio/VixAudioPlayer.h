#pragma once
// One channel of sounds (sound effects, ambience, voice): one-shots on its default track, and
// tracks of its own taken from the shared pool for one-shots that return their track, 2-D loops
// and 3-D sounds. Every play goes through the channel's mixer group; stops fade over 0.5 s unless
// told otherwise. Each request is reported to the audio hook before it plays.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/VixAudioTrack.h"
#include "audio/VixAudioUnload.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Routine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioMixerGroup;
class Transform;
}  // namespace Engine

namespace Vix {

class VibrationBase;
class VixAudioDataHandler;
class MusicAudioData;

class VixAudioPlayer : public Engine::MonoBehaviour {
public:
    using TrackRef = Engine::Ref<VixAudioTrack>;
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;
    static constexpr float k_defaultFadeTime = 0.5f;
    static constexpr float kDefaultStopFade = k_defaultFadeTime;

    // A channel object `name` under `root`, playing through `mixerGroup`. The first call makes the
    // shared pool of tracks.
    static VixAudioPlayer* Create(const std::string& name, Engine::Transform* root,
                                  std::shared_ptr<Engine::AudioMixerGroup> mixerGroup,
                                  std::shared_ptr<VixAudioDataHandler> dataHandler);

    // The index of the clip played among the key's clips (`assign` >= 0 picks it, negative at
    // random); -1 when the key has no clip to play.
    int32_t PlayOneShot(const std::string& key, int32_t assign = -1);
    void StopOneShot();
    TrackRef PlayOneShotWithSrc(const std::string& key, float fadeDuration, float targetVolume);
    TrackRef PlayLoop(const std::string& key, float fadeDuration, float targetVolume);
    TrackRef PlayIn3DLoop(const std::string& key, const Engine::Transform* target, float fadeDuration,
                          float targetVolume);
    TrackRef PlayOnceIn3D(const std::string& key, const Engine::Transform* target, float fadeDuration,
                          float targetVolume);
    // Intro/loop music does not play on a plain channel.
    [[noreturn]] void PlayLoop(const MusicAudioData& audioData, float fadeTime, float volume);
    // False, with a log line, for a track this channel does not own; that track is left alone.
    bool StopLoop(const TrackRef& track, float fadeDuration = k_defaultFadeTime);
    // This channel's tracks playing one of the key's clips; none when the key has no audio data.
    std::optional<std::vector<TrackRef>> SearchExistTrack(const std::string& key) const;

    float GetVolume() const { return m_volume; }
    void SetVolume(float volume);
    bool GetMute() const { return m_volume < 0.001f; }
    void SetMute(bool mute);
    void SetVibration(bool isOn) { m_isVibrationSupported = isOn; }
    bool IsVibrationOn() const { return m_isVibrationSupported; }
    void TriggerVibration(const VibrationBase* vibration);
    void SetMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group);
    const std::shared_ptr<Engine::AudioMixerGroup>& MixerGroup() const { return m_mixerGroup; }
    void SetDataHandler(std::shared_ptr<VixAudioDataHandler> data) { m_data = std::move(data); }

    // The tracks this channel owns now, the default track included.
    const std::vector<TrackRef>& Tracks() const { return m_tracks; }
    const VixAudioUnload& UnloadList() const { return m_unloadHandler; }

    void OnDestroy() override;
    static void Reflect(Engine::TypeBuilder<VixAudioPlayer>&) {}

private:
    VixAudioTrack* GetTrack();
    void RecycleTrack(VixAudioTrack* track);
    VixAudioTrack* DefaultTrack();
    bool Owns(const VixAudioTrack* track, uint64_t generation) const;
    // Logs a fault of content once per key and channel.
    void LogOnce(const std::string& key, const std::string& message);

    Engine::Routine OneShotSequence(ClipPtr clip, float delay, std::shared_ptr<VibrationBase> vibration);
    Engine::Routine SrcSequence(TrackRef track, uint64_t generation, ClipPtr clip, float delay, float fade,
                                float volume, std::shared_ptr<VibrationBase> vibration);
    // The 3-D plays after their report: a track on the channel following the target.
    TrackRef Start3D(const char* operation, const std::string& key, const Engine::Transform* target,
                     float fadeDuration, float targetVolume, bool loop);
    Engine::Routine Sequence3D(TrackRef track, uint64_t generation, ClipPtr clip, float delay, float fade,
                               float volume, std::shared_ptr<VibrationBase> vibration, bool loop,
                               Engine::Ref<Engine::Transform> target);
    // Waits until the track stops or the clip's length and 2 s of real time have passed.
    Engine::Routine WaitForEnd(TrackRef track, uint64_t generation, float length);
    Engine::Routine HoldForDelay(TrackRef track, ClipPtr clip, float delay);

    std::shared_ptr<VixAudioDataHandler> m_data;
    VixAudioUnload m_unloadHandler{16};
    std::vector<TrackRef> m_tracks;
    std::shared_ptr<Engine::AudioMixerGroup> m_mixerGroup;
    float m_volume = 1;
    bool m_isVibrationSupported = false;
    TrackRef m_defaultTrack;
    std::set<std::string> m_logged;
};

inline const Engine::RegisterComponent<VixAudioPlayer> kVixAudioPlayerComponent;

}  // namespace Vix
