#pragma once
// One sound key of the audio setting: the clips to choose from, a start delay, the haptic effects
// played with it (elsewhere and on phones), and for voice lines the baked lip sync of each clip.
#include <memory>
#include <string>
#include <vector>

#include "audio/VibrationBase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/LipSyncData.h"
#include "engine/reflection/TypeBuilder.h"

namespace Vix {

class AudioData {
public:
    AudioData() = default;
    AudioData(const AudioData& other) : Key(other.Key), Clips(other.Clips), Delay(other.Delay) {}
    AudioData& operator=(const AudioData&) = default;
    virtual ~AudioData() = default;

    std::string Key;
    std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
    // Voice lines: the baked mouth of each clip, in the order of Clips (not copied with the entry).
    std::vector<std::shared_ptr<Engine::LipSyncData>> lipBakedDatas;
    std::shared_ptr<VibrationBase> Vibration_Default;
    std::shared_ptr<VibrationBase> Vibration_Mobile;
    float Delay = 0;

    virtual int AudioCount() const { return static_cast<int>(Clips.size()); }

    static void Reflect(Engine::TypeBuilder<AudioData>& t);
};

}  // namespace Vix
