/*
 * Turns a pointer position into a dial minute and dragged minutes into a clock time, as pure
 * functions with no stored state.
 */
#include "game/Puzzles/Interaction/Clock/ClockDial.h"

#include <algorithm>
#include <cmath>

namespace Tarn::Puzzles::ClockDial {

// atan2 counts anticlockwise from 3 o'clock, so the angle is turned by 90 and negated: 3 o'clock
// gives -90, then 270, then -45, which wraps to 15.
float MinuteFromLocalPoint(float x, float y) {
    float theta = std::atan2(y, x) * 57.29578f - 90;
    theta = theta - std::floor(theta / 360) * 360;
    return WrapMinute(-theta / 6);
}

float WrapMinute(float minute) {
    return std::clamp(minute - std::floor(minute / 60) * 60, 0.0f, 60.0f);
}

float MinuteDelta(float newMinute, float oldMinute) {
    float delta = newMinute - oldMinute;
    if (std::fabs(delta) > 30) delta = delta > 0 ? delta - 60 : delta + 60;
    return delta;
}

float AddDragged(float totalMinutes, float deltaMinutes) {
    float t = totalMinutes + deltaMinutes;
    // One added turn is enough because a drag step is at most 30 minutes: 10 - 15 gives 715, which
    // is 11:55.
    if (t < 0) t += kDialMinutes;
    return std::fmod(t, kDialMinutes);
}

ClockTime TimeOfDragged(float totalMinutes) {
    return {std::fmod(std::floor(totalMinutes / 60), 12.0f), std::fmod(totalMinutes, 60.0f)};
}

float HourHandAngle(const ClockTime& time) {
    return -360 * std::clamp((time.hour * 60 + time.minute) / kDialMinutes, 0.0f, 1.0f);
}

bool IsAnswer(const ClockTime& time, const ClockTime& start, const ClockTime& end) {
    return time.IsBetween(start, end);
}

std::string Text(const ClockTime& time) {
    // Rounding the total first carries into the hour: 2:59.7 reads 3:00, not 2:60.
    const long total = std::lround(time.ToTotalMinutes());
    const long minute = total % 60;
    return std::to_string(total / 60 % 12) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
}

}  // namespace Tarn::Puzzles::ClockDial
