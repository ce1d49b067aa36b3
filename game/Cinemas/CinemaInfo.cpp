/*
 * Registers a cinema row and its subtitle and sound entries, each a time paired with a key, with
 * the reflection system.
 */
#include "game/Cinemas/CinemaInfo.h"

namespace Tarn::Cinemas {

void CinemaOSInfo::Reflect(Engine::TypeBuilder<CinemaOSInfo>& t) {
    t.Field("Delay", &CinemaOSInfo::Delay);
    t.Field("Key", &CinemaOSInfo::Key);
}

void CinemaSoundInfo::Reflect(Engine::TypeBuilder<CinemaSoundInfo>& t) {
    t.Field("Time", &CinemaSoundInfo::Time);
    t.Field("SoundKey", &CinemaSoundInfo::SoundKey);
}

void CinemaInfo::Reflect(Engine::TypeBuilder<CinemaInfo>& t) {
    // Brings in what the shared row base registers; only the cinema's own fields follow.
    t.Base<Settings::InfoBase>();
    t.Field("Path", &CinemaInfo::Path);
    t.Field("StaticOS", &CinemaInfo::StaticOS);
    t.Field("DynamicOS", &CinemaInfo::DynamicOS);
    t.Field("AudioEvents", &CinemaInfo::AudioEvents);
    t.Field("Sounds", &CinemaInfo::Sounds);
}

}  // namespace Tarn::Cinemas
