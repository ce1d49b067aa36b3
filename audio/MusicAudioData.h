#pragma once
// A music key: an intro/loop asset of the music package (the first of IntroAudios plays) and the
// bar boundaries of its clip.
#include <memory>
#include <vector>

#include "audio/AudioData.h"
#include "engine/audio/IntroloopAudio.h"

namespace Vix {

enum class LoopMode : int32_t { Unknown = 0, IntroThenLoop = 1, NonLooping = 3 };

class MusicAudioData : public AudioData {
public:
    MusicAudioData() = default;
    explicit MusicAudioData(const AudioData& data) : AudioData(data) {}

    LoopMode Mode = LoopMode::Unknown;
    std::vector<std::shared_ptr<Engine::IntroloopAudio>> IntroAudios;
    std::vector<int32_t> Bars;

    // The asset that plays; null when Mode is Unknown or there is none.
    std::shared_ptr<Engine::IntroloopAudio> IntroAudio() const {
        return Mode == LoopMode::Unknown || IntroAudios.empty() ? nullptr : IntroAudios.front();
    }
    int AudioCount() const override { return static_cast<int>(IntroAudios.size()); }

    static void Reflect(Engine::TypeBuilder<MusicAudioData>& t);
};

inline const Engine::AutoRegister<MusicAudioData> kMusicAudioDataType;

}  // namespace Vix

namespace Engine {
template <>
struct EnumInfo<Vix::LoopMode> {
    using enum Vix::LoopMode;
    static constexpr EnumEntry<Vix::LoopMode> entries[] = {
        {"Unknown", Unknown}, {"IntroThenLoop", IntroThenLoop}, {"NonLooping", NonLooping}};
};
}  // namespace Engine
