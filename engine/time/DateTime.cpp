/*
 * Does calendar arithmetic, formatting and exact parsing on a count of 100-nanosecond ticks from 1
 * January of year 1. DaysFromDate and FromDays convert between a date and a day number, and the
 * date methods split the ticks into day number and time of day around them. ToString and
 * TryParseExact walk the same pattern letters after Expand has replaced a one-letter standard
 * pattern. Current time and local offset come from Clock, so pinning it also changes the date
 * defaults used in parsing.
 */
#include "engine/time/DateTime.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

// Entry m holds the days before month m + 1, so a one-based month has table[month] - table[month -
// 1] days: March is 90 - 59 = 31. The 13th entry makes this work for December.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

[[noreturn]] void OutOfRange(const char* what) {
    throw ArgumentOutOfRangeException(what);
}

// Day 0 is 1 January of year 1. The month check must come first because it keeps the table index
// in range. For 1 March 2000, the full years give 1999 * 365 + 499 - 19 + 4 = 730119, and 60 days
// of January and February make 730179.
int64_t DaysFromDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        OutOfRange("Year, Month, and Day parameters describe an unrepresentable DateTime.");
    const auto& table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > table[month] - table[month - 1])
        OutOfRange("Year, Month, and Day parameters describe an unrepresentable DateTime.");
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

struct Ymd {
    int year, month, day, dayOfYear;
};

// Inverse of DaysFromDate for a non-negative day number. It takes off whole blocks of 400, 100, 4
// and 1 years, then finds the month in that year's table.
Ymd FromDays(int64_t n) {
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // A 400-year block is one day longer than four blocks of 36524, so its last day would fall
    // into a fifth century. Day 146096 divides to 4 and is held at 3; with the same clamp on
    // single years below it ends as 31 December 400, day 366.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int month = 1;
    while (n >= table[month]) ++month;
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

// Takes floating point so that a huge or infinite sum is refused before the cast, which is
// undefined for values int64_t cannot hold. The form !(ticks >= 0) also refuses NaN. Fractions of
// a tick are cut off.
int64_t CheckedTicks(long double ticks) {
    if (!(ticks >= 0) || ticks > static_cast<long double>(DateTime::MaxTicks))
        OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    return static_cast<int64_t>(ticks);
}

// The one-letter standard patterns of the invariant culture.
std::string_view Expand(std::string_view format) {
    // Only a single character names a standard pattern; "dd" and "%d" pass through as custom ones.
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // GMT here and Z in the 'u' pattern are quoted text, printed whatever the kind;
            // ToString does not convert to universal time.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            throw FormatException("Input string was not in a correct format.");
    }
}

int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Reads a quoted literal starting at the quote at `i`; returns its text and moves `i` past it.
std::string QuotedLiteral(std::string_view f, size_t& i) {
    char quote = f[i++];
    std::string out;
    while (i < f.size() && f[i] != quote) {
        // A backslash takes the next character as it is, so a literal can contain its own quote.
        if (f[i] == '\\' && i + 1 < f.size()) ++i;
        out.push_back(f[i++]);
    }
    if (i >= f.size())
        throw FormatException("Cannot find a matching quote character for the character '" +
                              std::string(1, quote) + "'.");
    ++i;
    return out;
}

// Pads but does not cut: Pad(7, 2) is "07" and Pad(2024, 3) is "2024". A minus sign is not counted
// in the width.
std::string Pad(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// The sign is split off before dividing, so -90 minutes gives "-01:30" instead of a minus in both
// parts. Length 1 gives "-1", length 2 gives "-01", and longer ones add the minutes.
std::string Offset(TimeSpan offset, int len) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    std::string sign = minutes < 0 ? "-" : "+";
    if (minutes < 0) minutes = -minutes;
    if (len == 1) return sign + std::to_string(minutes / 60);
    if (len == 2) return sign + Pad(minutes / 60, 2);
    return sign + Pad(minutes / 60, 2) + ":" + Pad(minutes % 60, 2);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        OutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : m_kind(kind) {
    // Without these checks 25 hours or 61 seconds would silently carry into the next unit.
    // DaysFromDate checks the date parts.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999) OutOfRange("Millisecond must be between 0 and 999.");
    m_ticks = DaysFromDate(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
              millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}

// Marking the shifted value Local makes ToLocalTime return it without shifting it again.
DateTime DateTime::Now() {
    return SpecifyKind(Clock::UtcNow().Add(Clock::LocalOffset()), DateTimeKind::Local);
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("Month must be between one and twelve.");
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

int DateTime::Year() const {
    return FromDays(m_ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDays(m_ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDays(m_ticks / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return FromDays(m_ticks / TimeSpan::TicksPerDay).dayOfYear;
}
int DateTime::DayOfWeek() const {
    // Day 0 was a Monday, so adding 1 puts Sunday at 0. Day 730179, 1 March 2000, gives 730180 % 7
    // = 3, a Wednesday.
    return static_cast<int>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Summing in floating point keeps two large integers from overflowing before CheckedTicks sees the
// result.
DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(CheckedTicks(static_cast<long double>(m_ticks) + ticks), m_kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN stops here; infinities survive the rounding and are refused by CheckedTicks.
    if (std::isnan(seconds)) OutOfRange("Value to add was out of range.");
    // Whole milliseconds, rounded half away from zero, as the runtime does.
    long double ms = std::round(static_cast<long double>(seconds) * 1000.0L);
    return DateTime(CheckedTicks(m_ticks + ms * TimeSpan::TicksPerMillisecond), m_kind);
}

DateTime DateTime::AddDays(double days) const {
    if (std::isnan(days)) OutOfRange("Value to add was out of range.");
    long double ms = std::round(static_cast<long double>(days) * 86'400'000.0L);
    return DateTime(CheckedTicks(m_ticks + ms * TimeSpan::TicksPerMillisecond), m_kind);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) OutOfRange("Months value must be between +/-120000.");
    Ymd d = FromDays(m_ticks / TimeSpan::TicksPerDay);
    // A zero-based month lets division and remainder carry the year. January 2024 plus 1 is 2024 *
    // 12 + 0 + 1 = 24289, which splits into year 2024 and remainder 1, February.
    int64_t total = static_cast<int64_t>(d.year) * 12 + (d.month - 1) + months;
    int64_t year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    // Also catches a negative total, whose remainder could give a month below 1, so it must come
    // before DaysInMonth.
    if (year < 1 || year > 9999)
        OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February 2024.
    int day = std::min(d.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DaysFromDate(static_cast<int>(year), month, day) * TimeSpan::TicksPerDay +
                        m_ticks % TimeSpan::TicksPerDay,
                    m_kind);
}

DateTime DateTime::AddYears(int years) const {
    // The limit keeps years * 12 within the 120000 months that AddMonths accepts.
    if (years < -10000 || years > 10000) OutOfRange("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

// Any kind other than Utc is read as local time. AddTicks keeps the old kind, so the result is
// relabelled. The offset is the one set now, whatever the date.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) return *this;
    return SpecifyKind(AddTicks(-Clock::LocalOffset().Ticks()), DateTimeKind::Utc);
}

// Here any kind other than Local is read as universal time, so a value that is neither gets
// shifted by both conversions, in opposite directions.
DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return SpecifyKind(AddTicks(Clock::LocalOffset().Ticks()), DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view format) const {
    std::string_view f = Expand(format.empty() ? std::string_view("G") : format);
    Ymd d = FromDays(m_ticks / TimeSpan::TicksPerDay);
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        // A run of one letter is one field and its length picks the form: on the 5th, "d" gives 5,
        // "dd" gives 05, "ddd" the short weekday and longer runs the full one.
        int n = RepeatCount(f, i);
        switch (c) {
            case 'd':
                if (n <= 2)
                    out += Pad(d.day, n);
                else
                    out += n == 3 ? kDayAbbrev[DayOfWeek()] : kDayNames[DayOfWeek()];
                break;
            case 'M':
                if (n <= 2)
                    out += Pad(d.month, n);
                else
                    out += n == 3 ? kMonthAbbrev[d.month - 1] : kMonthNames[d.month - 1];
                break;
            case 'y':
                out += n <= 2 ? Pad(d.year % 100, n) : Pad(d.year, n);
                break;
            case 'h': {
                // Midnight and noon both leave 0 and print as 12.
                int h = Hour() % 12;
                out += Pad(h == 0 ? 12 : h, std::min(n, 2));
                break;
            }
            case 'H':
                out += Pad(Hour(), std::min(n, 2));
                break;
            case 'm':
                out += Pad(Minute(), std::min(n, 2));
                break;
            case 's':
                out += Pad(Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) throw FormatException("Input string was not in a correct format.");
                // Digits are cut, not rounded: 1'200'000 ticks is 0.12 s, so "fff" gives 120.
                std::string digits = Pad(m_ticks % TimeSpan::TicksPerSecond, 7).substr(0, n);
                // F drops trailing zeros, so the same value under "FFF" gives 12. When no digits
                // remain, a point just written goes too.
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const char* mark = Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(1, mark[0]) : std::string(mark);
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'z':
                out += Offset(m_kind == DateTimeKind::Utc ? TimeSpan() : Clock::LocalOffset(), n);
                break;
            case 'K':
                if (m_kind == DateTimeKind::Utc)
                    out += "Z";
                else if (m_kind == DateTimeKind::Local)
                    out += Offset(Clock::LocalOffset(), 3);
                // Each K is a field of its own. A kind that is neither Utc nor Local prints
                // nothing.
                n = 1;
                break;
            case '\'':
            case '"':
                out += QuotedLiteral(f, i);
                // QuotedLiteral has already moved i past the closing quote, so the shared i += n
                // must be skipped.
                continue;
            case '\\':
                if (i + 1 >= f.size()) throw FormatException("Input string was not in a correct format.");
                out.push_back(f[i + 1]);
                i += 2;
                continue;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%')
                    throw FormatException("Input string was not in a correct format.");
                // Skips just the sign. Its use is to make one letter custom: "%d" is two
                // characters long, so Expand leaves it and only the day number prints.
                ++i;
                continue;
            default:
                out.push_back(c);
                n = 1;
                break;
        }
        i += n;
    }
    return out;
}

// Walks pattern and text side by side, with p as the position in text, and gathers the parts
// before building a date. A bad pattern returns false instead of throwing, and result is written
// only on success.
bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    std::string_view f;
    try {
        f = Expand(format);
    } catch (const FormatException&) {
        return false;
    }
    if (f.empty()) return false;
    // -1 marks a date part the pattern did not supply; the defaults after the loop depend on it.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, dayOfWeek = -1;
    int64_t fraction = 0;
    int meridiem = -1;  // 0 AM, 1 PM
    bool twoDigitYear = false;
    size_t p = 0;

    // Takes as many digits as allowed and does not back up. "dMyyyy" on "1012024" reads 10 and 12,
    // which leaves 024, too short for the year.
    auto digits = [&](int minLen, int maxLen, int& value) {
        int len = 0;
        int64_t v = 0;
        while (len < maxLen && p < text.size() && text[p] >= '0' && text[p] <= '9') {
            v = v * 10 + (text[p] - '0');
            ++p, ++len;
        }
        if (len < minLen) return false;
        value = static_cast<int>(v);
        return true;
    };
    auto name = [&](const char* const* names, int count, int& index) {
        // Longest match first, so "May" is not cut from a longer word by mistake.
        int best = -1;
        size_t bestLen = 0;
        for (int k = 0; k < count; ++k) {
            std::string_view nm = names[k];
            if (nm.size() > bestLen && p + nm.size() <= text.size() &&
                EqualsIgnoreCase(text.substr(p, nm.size()), nm)) {
                best = k;
                bestLen = nm.size();
            }
        }
        if (best < 0) return false;
        index = best;
        p += bestLen;
        return true;
    };
    auto literal = [&](std::string_view lit) {
        if (text.substr(p, lit.size()) != lit) return false;
        p += lit.size();
        return true;
    };

    size_t i = 0;
    try {
        while (i < f.size()) {
            char c = f[i];
            int n = RepeatCount(f, i);
            bool ok = true;
            int v = 0;
            switch (c) {
                case 'd':
                    if (n <= 2)
                        ok = digits(n, 2, day);
                    else
                        ok = name(n == 3 ? kDayAbbrev : kDayNames, 7, dayOfWeek);
                    break;
                case 'M':
                    if (n <= 2) {
                        ok = digits(n, 2, month);
                    } else {
                        ok = name(n == 3 ? kMonthAbbrev : kMonthNames, 12, v);
                        month = v + 1;
                    }
                    break;
                case 'y':
                    if (n <= 2) {
                        ok = digits(n, 2, year);
                        twoDigitYear = true;
                    } else {
                        ok = digits(n, std::max(n, 4), year);
                    }
                    break;
                case 'h':
                case 'H':
                case 'm':
                case 's': {
                    // h and H both fill hour. The AM/PM mark may come later in the text, so it is
                    // applied after the loop.
                    int& target = c == 'm' ? minute : c == 's' ? second : hour;
                    ok = digits(std::min(n, 2), 2, target);
                    break;
                }
                case 'f':
                case 'F': {
                    if (n > 7) return false;
                    int len = 0;
                    int64_t frac = 0;
                    while (len < n && p < text.size() && text[p] >= '0' && text[p] <= '9') {
                        frac = frac * 10 + (text[p] - '0');
                        ++p, ++len;
                    }
                    // f needs exactly n digits, while F takes up to n, even none.
                    if (c == 'f' && len < n) return false;
                    // Scales the digits to ticks: "12" needs five more factors of 10, giving
                    // 1'200'000.
                    for (int k = len; k < 7; ++k) frac *= 10;
                    fraction = frac;
                    break;
                }
                case 't':
                    if (n == 1) {
                        if (literal("A") || literal("a"))
                            meridiem = 0;
                        else if (literal("P") || literal("p"))
                            meridiem = 1;
                        else
                            ok = false;
                    } else {
                        std::string_view mark = text.substr(p, 2);
                        if (EqualsIgnoreCase(mark, "AM"))
                            meridiem = 0;
                        else if (EqualsIgnoreCase(mark, "PM"))
                            meridiem = 1;
                        else
                            ok = false;
                        if (ok) p += 2;
                    }
                    break;
                case 'g':
                    ok = literal("A.D.");
                    break;
                case '\'':
                case '"':
                    // An unclosed quote throws and is turned into false by the catch below.
                    ok = literal(QuotedLiteral(f, i));
                    if (!ok) return false;
                    continue;
                case '\\':
                    if (i + 1 >= f.size() || !literal(f.substr(i + 1, 1))) return false;
                    i += 2;
                    continue;
                case '%':
                    if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                    ++i;
                    continue;
                case 'z':
                case 'K':
                    return false;  // offsets are not read
                default:
                    ok = literal(std::string_view(&f[i], 1));
                    n = 1;
                    break;
            }
            if (!ok) return false;
            i += n;
        }
    } catch (const FormatException&) {
        return false;
    }
    if (p != text.size()) return false;

    if (meridiem >= 0) {
        // A mark needs an hour from 1 to 12, so it also fails when the pattern has no hour. Then
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        if (hour < 1 || hour > 12) return false;
        hour = hour % 12 + (meridiem == 1 ? 12 : 0);
    }
    if (twoDigitYear) year += year < 30 ? 2000 : 1900;  // the invariant calendar's 2029 cut-off
    DateTime today = Today();
    // With no date part at all the time falls on today's local date, so "HH:mm" on "09:30" means
    // today at 09:30. Otherwise a missing year is the current one, and a missing month or day is
    // 1.
    if (year < 0 && month < 0 && day < 0) {
        year = today.Year();
        month = today.Month();
        day = today.Day();
    } else {
        if (year < 0) year = today.Year();
        if (month < 0) month = 1;
        if (day < 0) day = 1;
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    // The month test must precede DaysInMonth, which throws for a month outside 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    DateTime parsed(year, month, day, hour, minute, second);
    parsed = DateTime(parsed.Ticks() + fraction);
    // A weekday in the text is only a cross-check: it must agree with the date, and does not help
    // to choose it.
    if (dayOfWeek >= 0 && parsed.DayOfWeek() != dayOfWeek) return false;
    result = parsed;
    return true;
}

}  // namespace Engine
