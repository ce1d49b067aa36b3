#pragma once
// A decoded sound: float samples, interleaved when stereo. Clips read from a pack keep their file's
// bytes, so their samples can be dropped (UnloadAudioData) and decoded again on the next use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

enum class AudioDataLoadState { Unloaded = 0, Loading = 1, Loaded = 2, Failed = 3 };

class AudioClip : public Object {
public:
    std::string_view GetTypeName() const override { return "AudioClip"; }

    // Reads a WAV (PCM or float) or Ogg Vorbis file of one or two channels; null, logged with
    // `source`, for anything else. The clip is loaded afterwards.
    static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& source);
    // A clip over samples made in code (tests, benchmarks); frames = samples / channels.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples);

    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    // Frames (one sample per channel).
    int64_t samples() const { return m_frames; }
    float length() const { return m_frequency > 0 ? static_cast<float>(m_frames) / m_frequency : 0; }

    AudioDataLoadState loadState() const { return m_state; }
    // Decodes the samples again when they were dropped; true when loaded.
    bool LoadAudioData();
    bool UnloadAudioData();
    int loadCount() const { return m_loads; }
    int unloadCount() const { return m_unloads; }

    // The loaded samples (empty when unloaded).
    const std::vector<float>& data() const { return m_data; }

    static void Reflect(TypeBuilder<AudioClip>&) {}

private:
    std::string m_bytes;            // the encoded file, when read from one
    std::vector<float> m_original;  // the samples of a made clip
    std::vector<float> m_data;
    int m_frequency = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
    AudioDataLoadState m_state = AudioDataLoadState::Unloaded;
    int m_loads = 0;
    int m_unloads = 0;
};

}  // namespace Engine
