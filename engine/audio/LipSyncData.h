#pragma once
// Baked lip-sync data of one voice clip: the phoneme names, then frames at a fixed rate, each the
// weight of every phoneme (0..1) and the loudness of the line there (0..1). Read from the pack's
// `.lipsync` files (JSON, content/FORMAT.md "Lip-sync data"); a file that breaks the shape is
// refused whole with one log line naming it, so a half-read mouth never plays.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class LipSyncData : public Object {
public:
    static constexpr float kMaxFrameRate = 240;
    static constexpr size_t kMaxPhonemes = 64;
    // An hour at the highest rate is more than any line needs.
    static constexpr size_t kMaxFrames = 240 * 3600;

    std::string_view GetTypeName() const override { return "LipSyncData"; }

    // Null, with `error` set to what is wrong, for anything but a well-formed file.
    static std::shared_ptr<LipSyncData> Parse(std::string_view bytes, std::string& error);
    // Parse, logging a refusal with `source`.
    static std::shared_ptr<LipSyncData> Decode(std::string_view bytes, const std::string& source);
    // Data made in code (tests, benchmarks); `weights` holds frames x phonemes values. Null when the
    // counts do not agree.
    static std::shared_ptr<LipSyncData> Create(float frameRate, std::vector<std::string> phonemes,
                                               std::vector<float> weights, std::vector<float> volumes);

    float frameRate() const { return m_frameRate; }
    const std::vector<std::string>& phonemes() const { return m_phonemes; }
    int frameCount() const { return static_cast<int>(m_volumes.size()); }
    float length() const { return m_frameRate > 0 ? static_cast<float>(m_volumes.size()) / m_frameRate : 0; }
    std::span<const float> Weights(int frame) const {
        return {m_weights.data() + static_cast<size_t>(frame) * m_phonemes.size(), m_phonemes.size()};
    }
    float Volume(int frame) const { return m_volumes[static_cast<size_t>(frame)]; }

    static void Reflect(TypeBuilder<LipSyncData>&) {}

private:
    float m_frameRate = 0;
    std::vector<std::string> m_phonemes;
    std::vector<float> m_weights;  // frame-major
    std::vector<float> m_volumes;
};

// What the baked player reports each frame: a frame of its data, or the mouth at rest (no
// weights, volume 0) once a line has ended or stopped.
struct LipSyncFrame {
    const LipSyncData* data = nullptr;
    int index = -1;
    std::span<const float> weights;
    float volume = 0;

    bool IsRest() const { return index < 0; }
    // The strongest phoneme's index, -1 at rest or when every weight is 0.
    int Dominant() const;
    // The strongest phoneme's name, "" when there is none.
    std::string_view DominantName() const;
};

}  // namespace Engine
