/*
 * Plays one main clip and a small set of overlapping one-shots, adding them to the mixer's stereo
 * block. The control methods only change state: m_playing, m_paused, m_position and the one-shot
 * array. MixInto reads that state for each block, works out the gain, and lets MixVoice advance
 * each voice and report when it has ended. Positions count clip frames as doubles, so pitch and
 * differing sample rates become a fractional step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"

namespace Engine {

AudioSource::AudioSource() {
    // The system is given a raw pointer, so the destructor must take it back.
    AudioSystem::Register(this);
}

AudioSource::~AudioSource() {
    AudioSystem::Unregister(this);
}

void AudioSource::Awake() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it. A different clip stops the main voice and
    // rewinds; one-shots play on.
    if (clip == m_clip) return;
    m_playing = false;
    m_paused = false;
    m_position = 0;
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0;
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::isfinite(pitch) ? std::clamp(pitch, -3.0f, 3.0f) : 1;
}

void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0;
}

void AudioSource::Play() {
    // Restarts only a voice that is playing or paused. From a stopped state the position is kept,
    // so a SetTime made before Play takes effect.
    if (m_playing || m_paused) m_position = 0;
    m_paused = false;
    if (!m_clip) {
        m_playing = false;
        return;
    }
    // The result is not needed: a clip that fails to load runs silently in MixVoice.
    m_clip->LoadAudioData();
    m_playing = true;
}

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0;
    // Assigning an empty Voice releases the clip it held.
    for (int i = 0; i < m_oneShotCount; ++i) m_oneShots[static_cast<size_t>(i)] = Voice();
    m_oneShotCount = 0;
}

// Affects the main clip only; one-shots keep sounding, and isPlaying stays true while they do.
void AudioSource::Pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    m_playing = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    clip->LoadAudioData();
    if (m_oneShotCount == kMaxOneShots) {
        // When the array is full, the oldest one-shot, at index 0, is dropped and the rest move
        // down, which frees the last slot.
        std::move(m_oneShots.begin() + 1, m_oneShots.end(), m_oneShots.begin());
        --m_oneShotCount;
    }
    Voice& v = m_oneShots[static_cast<size_t>(m_oneShotCount++)];
    // The raw pointer must be taken before the next line moves `clip` away; `hold` then keeps the
    // clip alive while the voice plays.
    v.clip = clip.get();
    v.hold = std::move(clip);
    v.position = 0;
    // The scale has no upper limit, so a one-shot can be louder than the source's own volume.
    v.scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0;
}

bool AudioSource::isPlaying() const {
    return m_playing || m_oneShotCount > 0;
}

float AudioSource::time() const {
    return m_clip && m_clip->frequency() > 0 ? static_cast<float>(m_position / m_clip->frequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!m_clip || !std::isfinite(seconds)) return;
    SetTimeSamples(static_cast<int64_t>(std::max(seconds, 0.0f) * static_cast<float>(m_clip->frequency())));
}

void AudioSource::SetTimeSamples(int64_t frames) {
    if (!m_clip) return;
    // Limited to the last frame, so a seek past the end does not land outside the clip. An empty
    // clip gives 0.
    m_position =
        static_cast<double>(std::clamp<int64_t>(frames, 0, std::max<int64_t>(m_clip->samples() - 1, 0)));
}

float AudioSource::SpatialGain(const Vector3& listener) const {
    if (m_spatialBlend <= 0) return 1;
    float d = Vector3::Distance(transform() ? transform()->position() : Vector3(0, 0, 0), listener);
    float attenuation;
    // Tested first, so both curves are cut to silence at the maximum. The linear branch is reached
    // only between the two distances, where its divisor is above 0.
    if (d >= m_maxDistance) {
        attenuation = 0;
    } else if (d <= m_minDistance) {
        attenuation = 1;
    } else if (m_rolloff == AudioRolloffMode::Logarithmic) {
        attenuation = m_minDistance / d;
    } else {
        attenuation = (m_maxDistance - d) / (m_maxDistance - m_minDistance);
    }
    return 1 - m_spatialBlend + m_spatialBlend * attenuation;
}

// Adds one voice to `out` and leaves `position` where the next block continues. Returns false once
// a voice that does not loop is outside the clip; a voice that ends exactly with the block reports
// it on the next call.
bool AudioSource::MixVoice(const AudioClip& clip, double& position, double step, bool loop, int64_t loopStart,
                           float gain, float* out, int frames) {
    const int64_t length = clip.samples();
    const double start =
        static_cast<double>(std::clamp<int64_t>(loopStart, 0, std::max<int64_t>(length - 1, 0)));
    // The loop start is at most the last frame, so the span is at least 1 for a clip that is not
    // empty.
    const double span = static_cast<double>(length) - start;
    // Read only where `audible` holds, which requires the samples to be loaded and complete.
    const float* data = clip.data().data();
    // An unloaded clip is silent but keeps its time.
    const bool audible = clip.loadState() == AudioDataLoadState::Loaded && gain > 0 &&
                         static_cast<int64_t>(clip.data().size()) >= length * clip.channels();
    const bool stereo = clip.channels() == 2;
    if (length <= 0) return false;
    // Below the clip's last frame a frame's neighbour is the next one and no wrap is due: such
    // runs take the short loop, the same sums without the per-frame checks.
    const double safe = static_cast<double>(length - 1);
    // The short loop has no lower bound check, so only a forward step may enter it.
    const bool runs = audible && step > 0;
    for (int i = 0; i < frames; ++i) {
        if (position >= static_cast<double>(length) || position < 0) {
            if (!loop) return false;
            if (position < 0) {
                position = std::fmod(position, static_cast<double>(length)) + static_cast<double>(length);
            } else {
                // The first pass plays from the beginning, later ones from the loop start. With
                // 100 frames and a loop start of 40, position 100.5 becomes 40 + fmod(60.5, 60) =
                // 40.5.
                position = start + std::fmod(position - start, span);
            }
        }
        if (runs && position < safe) {
            if (stereo) {
                for (; i < frames && position < safe; ++i) {
                    const auto at = static_cast<int64_t>(position);
                    // The fraction weights the two neighbours: at position 2.25, samples 0.4 and
                    // 0.8 give 0.5.
                    const float t = static_cast<float>(position - static_cast<double>(at));
                    const float* f = data + at * 2;
                    out[i * 2] += (f[0] + (f[2] - f[0]) * t) * gain;
                    out[i * 2 + 1] += (f[1] + (f[3] - f[1]) * t) * gain;
                    position += step;
                }
            } else {
                for (; i < frames && position < safe; ++i) {
                    const auto at = static_cast<int64_t>(position);
                    const float t = static_cast<float>(position - static_cast<double>(at));
                    const float v = data[at] + (data[at + 1] - data[at]) * t;
                    out[i * 2] += v * gain;
                    out[i * 2 + 1] += v * gain;
                    position += step;
                }
            }
            --i;  // the loop's step; the frame at `i` (if any) is met afresh, wrap check first
            continue;
        }
        if (audible) {
            int64_t at = static_cast<int64_t>(position);
            // The last frame blends into the loop start, which smooths the seam, or into itself
            // when there is no loop.
            int64_t next = at + 1 < length ? at + 1 : (loop ? static_cast<int64_t>(start) : at);
            float t = static_cast<float>(position - static_cast<double>(at));
            float l, r;
            if (stereo) {
                l = data[at * 2] + (data[next * 2] - data[at * 2]) * t;
                r = data[at * 2 + 1] + (data[next * 2 + 1] - data[at * 2 + 1]) * t;
            } else {
                l = r = data[at] + (data[next] - data[at]) * t;
            }
            out[i * 2] += l * gain;
            out[i * 2 + 1] += r * gain;
        }
        // Also runs for a silent voice, so muting does not stop time.
        position += step;
    }
    return true;
}

void AudioSource::MixInto(float* out, int frames, const Vector3& listener) {
    if (!m_playing && m_oneShotCount == 0) return;
    float gain = m_mute ? 0.0f : m_volume * SpatialGain(listener) * (m_group ? m_group->linearGain() : 1.0f);
    if (m_playing && m_clip) {
        // Clip frames per output frame: a clip at half the output rate steps 0.5 at pitch 1, and a
        // negative pitch steps backwards.
        double step = static_cast<double>(m_clip->frequency()) / AudioSystem::kSampleRate * m_pitch;
        if (!MixVoice(*m_clip, m_position, step, m_loop, m_loopStart, gain, out, frames)) {
            m_playing = false;
            // Rewound at the natural end, so the next Play starts from the beginning.
            m_position = 0;
        }
    }
    int kept = 0;
    for (int i = 0; i < m_oneShotCount; ++i) {
        Voice& v = m_oneShots[static_cast<size_t>(i)];
        // One-shots start at frame 0, where a backward step would end them almost at once, so the
        // pitch's sign is ignored.
        double step = static_cast<double>(v.clip->frequency()) / AudioSystem::kSampleRate * std::abs(m_pitch);
        bool alive = MixVoice(*v.clip, v.position, step, false, 0, gain * v.scale, out, frames);
        if (alive) {
            // Closes the gaps left by ended voices and keeps the order of age that PlayOneShot
            // relies on when it drops the oldest. The test avoids moving a voice onto itself.
            if (kept != i) m_oneShots[static_cast<size_t>(kept)] = std::move(v);
            ++kept;
        }
    }
    // Clears the slots behind the kept voices, so ended ones let go of their clips.
    for (int i = kept; i < m_oneShotCount; ++i) m_oneShots[static_cast<size_t>(i)] = Voice();
    m_oneShotCount = kept;
}

// Lists settings only; playback state such as m_position and the one-shots is left out.
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::m_clip);
    t.Field("volume", &AudioSource::m_volume);
    t.Field("pitch", &AudioSource::m_pitch);
    t.Field("loop", &AudioSource::m_loop);
    t.Field("playOnAwake", &AudioSource::m_playOnAwake);
    t.Field("mute", &AudioSource::m_mute);
    t.Field("priority", &AudioSource::m_priority);
    t.Field("spatialBlend", &AudioSource::m_spatialBlend);
    t.Field("minDistance", &AudioSource::m_minDistance);
    t.Field("maxDistance", &AudioSource::m_maxDistance);
    t.Field("rolloffMode", &AudioSource::m_rolloff);
    t.Field("dopplerLevel", &AudioSource::m_doppler);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::AudioSource>;
