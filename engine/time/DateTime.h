#pragma once
// A calendar date and clock time in 100-nanosecond ticks from 0001-01-01 00:00:00, with a kind
// (unspecified, universal or local). Comparisons and differences look at the ticks only.
// Formatting and exact parsing take the usual custom patterns ("yyyy-MM-dd HH:mm:ss.fff",
// "hh:mm tt", quoted literals, '\' escapes) and the one-letter standard patterns, with the
// invariant culture's names and separators.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // MinValue
    // Throws ArgumentOutOfRangeException outside 0001-01-01 .. 9999-12-31 or for an invalid date.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }

    // From the engine clock (Clock), so tests can pin them.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return m_ticks; }
    DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // All throw ArgumentOutOfRangeException when the result leaves the calendar's range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;  // Feb 29 becomes Feb 28 in a common year

    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind); }
    // Local is the clock's universal time plus its local offset; unspecified counts as local
    // for ToUniversalTime and as universal for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    bool operator==(const DateTime& o) const { return m_ticks == o.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return m_ticks <=> o.m_ticks; }

    // Throws FormatException (engine/core/Format.h) for a malformed pattern.
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToString("G"); }

    // The whole text must match the pattern; no white space is skipped. Missing date parts come
    // from today (all missing) or default to the current year, January and the 1st.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);

private:
    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
