#pragma once
#include <string>

#include "engine/time/DateTime.h"

namespace Tarn::TimeHelper {

// Seconds from `from` to `to` (negative when `to` is earlier), to the tick.
double TotalSeconds(const Engine::DateTime& from, const Engine::DateTime& to);
// The local clock as "hh:mm:ss.ffff" (12-hour, no day-half marker).
std::string Now();

}  // namespace Tarn::TimeHelper
