#pragma once
// A time on the wall clock's 12-hour dial, shared by the clock puzzle and the clock in the
// panorama. Two times are equal when hour and minute each differ by less than 0.1.
#include <cstddef>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

struct ClockTime {
    float hour = 0;
    float minute = 0;

    ClockTime() = default;
    ClockTime(float _hour, float _minute) : hour(_hour), minute(_minute) {}

    float ToTotalMinutes() const { return hour * 60 + minute; }
    // Hours wrap at 12; both parts keep the sign of a negative total.
    static ClockTime FromTotalMinutes(float total);
    // Inclusive, in either order, without wrapping through 12 o'clock.
    bool IsBetween(const ClockTime& time1, const ClockTime& time2) const;

    bool Equals(const ClockTime& other) const;
    bool operator==(const ClockTime& other) const { return Equals(other); }
    bool operator!=(const ClockTime& other) const { return !Equals(other); }
    size_t GetHashCode() const;

    static void Reflect(Engine::TypeBuilder<ClockTime>& t) {
        t.Field("hour", &ClockTime::hour);
        t.Field("minute", &ClockTime::minute);
    }
};

}  // namespace Tarn::Puzzles
