#pragma once
// The device options kept in the save file: languages (empty until chosen), motion control,
// channel volumes, haptics, the collection unlock and the rating-prompt counter.
#include <cstdint>
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Common {

class DeviceData {
public:
    std::string Language;
    std::string VoiceLanguage;
    bool IsMotion = false;
    float MusicVolume = 0.5f;
    float SoundVolume = 0.5f;
    float VoiceVolume = 0.5f;
    float AmbienceVolume = 0.5f;
    bool IsVibration = false;
    bool IsCollectionUnlock = false;
    int32_t RateMeCount = 0;

    static void Reflect(Engine::TypeBuilder<DeviceData>& t);
};

}  // namespace Tarn::Common
