#pragma once
// One sound key of the audio setting: the clips to choose from, a start delay, the haptic effects
// played with it (elsewhere and on phones).
#include <memory>
#include <string>
#include <vector>

#include "audio/VibrationBase.h"
#include "engine/audio/AudioClip.h"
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
    std::shared_ptr<VibrationBase> Vibration_Default;
    std::shared_ptr<VibrationBase> Vibration_Mobile;
    float Delay = 0;

    virtual int AudioCount() const { return static_cast<int>(Clips.size()); }

    static void Reflect(Engine::TypeBuilder<AudioData>& t);
};

}  // namespace Vix
