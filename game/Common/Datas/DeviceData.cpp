/*
 * Describes the saved device options to the reflection system, one named field for each option.
 */
#include "game/Common/Datas/DeviceData.h"

namespace Tarn::Common {

void DeviceData::Reflect(Engine::TypeBuilder<DeviceData>& t) {
    // The text is the field's name for reflection and is separate from the C++ member name, so
    // renaming the member alone leaves it as it was.
    t.Field("Language", &DeviceData::Language);
    t.Field("VoiceLanguage", &DeviceData::VoiceLanguage);
    t.Field("IsMotion", &DeviceData::IsMotion);
    t.Field("MusicVolume", &DeviceData::MusicVolume);
    t.Field("SoundVolume", &DeviceData::SoundVolume);
    t.Field("VoiceVolume", &DeviceData::VoiceVolume);
    t.Field("AmbienceVolume", &DeviceData::AmbienceVolume);
    t.Field("IsVibration", &DeviceData::IsVibration);
    t.Field("IsCollectionUnlock", &DeviceData::IsCollectionUnlock);
    t.Field("RateMeCount", &DeviceData::RateMeCount);
}

}  // namespace Tarn::Common
