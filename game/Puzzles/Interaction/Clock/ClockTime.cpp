/*
 * Splits minute totals into clock times, and compares and hashes those times.
 */
#include "game/Puzzles/Interaction/Clock/ClockTime.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tarn::Puzzles {

ClockTime ClockTime::FromTotalMinutes(float total) {
    // fmod keeps the dividend's sign: a negative total gives negative parts.
    float hours = std::floor(total / 60);
    return {std::fmod(hours, 12.0f), std::fmod(total, 60.0f)};
}

bool ClockTime::IsBetween(const ClockTime& time1, const ClockTime& time2) const {
    float t = ToTotalMinutes(), t1 = time1.ToTotalMinutes(), t2 = time2.ToTotalMinutes();
    // A window from 11:50 to 0:10 becomes 10 to 710, so it holds 6:00 but not 0:00.
    return std::min(t1, t2) <= t && t <= std::max(t1, t2);
}

bool ClockTime::Equals(const ClockTime& other) const {
    // The parts are compared apart, so 1:59.95 and 2:00 are not equal.
    return std::fabs(hour - other.hour) < 0.1f && std::fabs(minute - other.minute) < 0.1f;
}

size_t ClockTime::GetHashCode() const {
    return std::hash<float>{}(hour) ^ std::hash<float>{}(minute);
}

}  // namespace Tarn::Puzzles
