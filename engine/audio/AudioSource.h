#pragma once
// A sound source on an object: one clip played, looped or paused, plus overlapping one-shots that
// leave the clip alone. The mixer (AudioSystem) advances every playing source with the loop's
// unscaled time, sample by sample, and mixes it into the output.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

enum class AudioRolloffMode : int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

template <>
struct EnumInfo<AudioRolloffMode> {
    using enum AudioRolloffMode;
    static constexpr EnumEntry<AudioRolloffMode> entries[] = {
        {"Logarithmic", Logarithmic}, {"Linear", Linear}, {"Custom", Custom}};
};

class AudioSource : public MonoBehaviour {
public:
    static constexpr int kMaxOneShots = 8;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Where a looping clip starts again, in frames (0: from the start; an intro plays once before
    // it). Clamped into the clip when mixed.
    int64_t loopStartSamples() const { return m_loopStart; }
    void SetLoopStartSamples(int64_t frames) { m_loopStart = frames < 0 ? 0 : frames; }
    // A muted source plays on (its position moves) without being heard.
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    // 0 is the most important, 256 the least; kept for whoever picks voices to drop.
    int priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = std::clamp(priority, 0, 256); }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // From the start (a stopped source set to a time starts there).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Overlaps the clip with whatever plays; the source's own clip is not changed. The oldest
    // one-shot gives way when kMaxOneShots already play.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // The clip or a one-shot plays (a paused clip does not).
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }

    // Seconds and frames into the clip.
    float time() const;
    void SetTime(float seconds);
    int64_t timeSamples() const { return static_cast<int64_t>(m_position); }
    void SetTimeSamples(int64_t frames);

    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return m_minDistance; }
    void SetMinDistance(float d) { m_minDistance = d < 0 ? 0 : d; }
    float maxDistance() const { return m_maxDistance; }
    void SetMaxDistance(float d) { m_maxDistance = d < 0 ? 0 : d; }
    AudioRolloffMode rolloffMode() const { return m_rolloff; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloff = mode; }
    float dopplerLevel() const { return m_doppler; }
    void SetDopplerLevel(float level) { m_doppler = level; }

    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { m_group = std::move(group); }

    // The gain of a 3-D source heard at `listener` (1 for 2-D).
    float SpatialGain(const Vector3& listener) const;
    // Adds `frames` stereo frames at 48 kHz into `out` and moves the positions on. No allocation.
    void MixInto(float* out, int frames, const Vector3& listener);

    void Awake() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<AudioSource>& t);

private:
    struct Voice {
        const AudioClip* clip = nullptr;  // kept alive by `hold`
        std::shared_ptr<AudioClip> hold;
        double position = 0;
        float scale = 1;
    };
    // Mixes one voice; false once it has run off a clip it does not loop.
    static bool MixVoice(const AudioClip& clip, double& position, double step, bool loop, int64_t loopStart,
                         float gain, float* out, int frames);

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    double m_position = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    int64_t m_loopStart = 0;
    bool m_playOnAwake = true;
    bool m_mute = false;
    int m_priority = 128;
    bool m_playing = false;
    bool m_paused = false;
    float m_spatialBlend = 0;
    float m_minDistance = 1;
    float m_maxDistance = 500;
    AudioRolloffMode m_rolloff = AudioRolloffMode::Logarithmic;
    float m_doppler = 1;
    std::array<Voice, kMaxOneShots> m_oneShots;
    int m_oneShotCount = 0;
};

inline const RegisterComponent<AudioSource> kAudioSourceComponent;

}  // namespace Engine
