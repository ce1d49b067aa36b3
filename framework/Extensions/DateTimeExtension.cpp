#include "framework/Extensions/DateTimeExtension.h"

#include "engine/prefs/PlayerPrefs.h"

namespace DateTimeExtension {

int GetAge(const Engine::DateTime& birthdate) {
    const Engine::DateTime today = Engine::DateTime::Today();
    int age = today.Year() - birthdate.Year();
    if (birthdate > today.AddYears(-age)) --age;
    return age;
}

void SaveDateToPreferences(const Engine::DateTime& dateTime, std::string_view key, int64_t secretKey) {
    const int64_t seconds =
        (dateTime.Ticks() - Engine::DateTime::UnixEpoch().Ticks()) / Engine::TimeSpan::TicksPerSecond;
    // Only the low 32 bits are kept (a defined wrap, not an overflow).
    Engine::PlayerPrefs::SetInt(key, static_cast<int32_t>(static_cast<uint32_t>(seconds ^ secretKey)));
}

Engine::DateTime GetDateFromPreferences(const Engine::DateTime&, std::string_view key, int64_t secretKey) {
    const int32_t stored =
        Engine::PlayerPrefs::GetInt(key, 0) ^ static_cast<int32_t>(static_cast<uint32_t>(secretKey));
    return Engine::DateTime::SpecifyKind(
        Engine::DateTime::UnixEpoch().AddTicks(stored * Engine::TimeSpan::TicksPerSecond),
        Engine::DateTimeKind::Utc);
}

}  // namespace DateTimeExtension
