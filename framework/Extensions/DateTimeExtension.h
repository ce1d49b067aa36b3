#pragma once
// Age in years, and a date kept in the stored preferences as a 32-bit count of seconds since
// 1970-01-01 00:00:00 combined with a key. Only readings from 1901-12-13 20:45:52 to
// 2038-01-19 03:14:07 fit in the stored count.
#include <cstdint>
#include <string_view>

#include "engine/time/DateTime.h"

namespace DateTimeExtension {

int GetAge(const Engine::DateTime& birthdate);
void SaveDateToPreferences(const Engine::DateTime& dateTime, std::string_view key, int64_t secretKey = 0);
// Returned as universal time; 1970-01-01 (combined with the key) when nothing was saved.
Engine::DateTime GetDateFromPreferences(const Engine::DateTime& dateTime, std::string_view key,
                                        int64_t secretKey = 0);

}  // namespace DateTimeExtension
