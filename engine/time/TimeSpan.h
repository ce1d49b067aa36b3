/*
 * Converts between ticks and larger units by way of the TicksPer constants, all in constexpr
 * integer arithmetic except for the double factories and the Total getters. The double factories
 * scale first and then go through ToTicks, the one place where a double becomes a tick count.
 */
#pragma once
// A signed duration in 100-nanosecond ticks.
#include <compare>
#include <cstdint>

namespace Engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // The constants are 64-bit, so each product is computed in 64 bits even though the arguments
    // are int. For example, (1, 30, 0) gives 36,000,000,000 + 18,000,000,000 = 54,000,000,000
    // ticks.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Fractions of a tick are cut toward zero; NaN gives zero, values past the range clamp.
    static constexpr TimeSpan FromSeconds(double seconds) {
        return TimeSpan(ToTicks(seconds * TicksPerSecond));
    }
    static constexpr TimeSpan FromHours(double hours) { return TimeSpan(ToTicks(hours * TicksPerHour)); }
    static constexpr TimeSpan FromDays(double days) { return TimeSpan(ToTicks(days * TicksPerDay)); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }
    constexpr double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
    // The defaulted form compares m_ticks and also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t ToTicks(double t) {
        // Only NaN differs from itself; it must go first, since it would fail both range tests
        // below and reach the cast.
        if (!(t == t)) return 0;
        // The limit sits a little under INT64_MAX (about 9.223e18), because casting a double
        // outside the int64 range is undefined. Values from 9.2e18 up therefore already clamp.
        if (t >= 9.2e18) return INT64_MAX;
        if (t <= -9.2e18) return INT64_MIN;
        return static_cast<int64_t>(t);
    }

    int64_t m_ticks = 0;
};

}  // namespace Engine
