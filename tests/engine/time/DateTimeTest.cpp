/*
 * Covers calendar arithmetic, range errors, formatting and exact parsing of DateTime. The fixture
 * holds Clock at a fixed UTC instant, which drives Now and Today and also fills in date parts that
 * parsed text leaves out. Tests that move the clock or the local offset rely on TearDown to undo
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

using namespace Engine;

class DateTimeTest : public ::testing::Test {
protected:
    // Changing this instant also changes expected values in the parse table, where text with a
    // time alone lands on 15 March 2024.
    void SetUp() override { Clock::SetUtcNow(DateTime(2024, 3, 15, 10, 30, 0, 0, DateTimeKind::Utc)); }
    // Clock is set through static calls and outlives the fixture, so both the time source and the
    // offset are put back.
    void TearDown() override {
        Clock::UseSystemTime();
        Clock::SetLocalOffset(TimeSpan());
    }
};

TEST_F(DateTimeTest, CalendarFieldsAndArithmetic) {
    DateTime d(2024, 2, 29, 23, 59, 58, 500);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Millisecond(), 500);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.DayOfYear(), 60);
    // 58.5 s plus 2 s crosses midnight, and the leap day is followed by 1 March.
    EXPECT_EQ(d.AddSeconds(2).Day(), 1);
    // 2025 has no 29 February, so the day is cut back to 28 instead of spilling into March.
    EXPECT_EQ(d.AddYears(1).Day(), 28);
    EXPECT_EQ(d.AddMonths(-12).Month(), 2);
    // 23 h 59 min is 86340 s, plus 58.5 s.
    EXPECT_EQ((d - DateTime(2024, 2, 29)).TotalSeconds(), 86398.5);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // A tick is 100 ns, so 9999999 ticks is one short of a second and reaches the last
    // representable value exactly.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9999999), DateTime::MaxValue());
}

TEST_F(DateTimeTest, OutOfRangeIsATypedError) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2020, 1, 1, 24), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddSeconds(NAN), ArgumentOutOfRangeException);
}

TEST_F(DateTimeTest, ClockDrivesNowAndTheLocalOffset) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 15, 10, 30, 0));
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // 10:30 less 11 hours is 23:30 on the day before, so both the hour and the date returned by
    // Today change.
    Clock::SetLocalOffset(TimeSpan(-11, 0, 0));
    EXPECT_EQ(DateTime::Now().Hour(), 23);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 14));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    Clock::Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 15, 10, 30, 1, 500));
}

TEST_F(DateTimeTest, FormatsCustomAndStandardPatterns) {
    DateTime d(2024, 3, 5, 14, 7, 9, 120);
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.120"},
        {"hh:mm:ss.ffff", "02:07:09.1200"},
        {"h:m:s tt", "2:7:9 PM"},
        {"d/M/yy", "5/3/24"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"ddd MMM", "Tue Mar"},
        {"'at' HH\\h", "at 14h"},
        {"ss.FFF", "09.12"},
        {"%d", "5"},
        {"s", "2024-03-05T14:07:09"},
        {"d", "03/05/2024"},
    };
    // With 120 ms, fff pads to 120 while FFF drops the trailing zero and gives 12.
    for (const auto& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
    // With no fraction left to print, FFF removes the dot before it too.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 5).ToString("ss.FFF"), "05");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0).ToString("hh tt"), "12 AM");
}

TEST_F(DateTimeTest, ParsesExactlyOrNotAtAll) {
    // The value is compared for rows marked ok and left empty in the others. Two-digit years split
    // between 29, read as 2029, and 30, read as 1930. A month without a day gives the first of
    // that month in the clock's year. A weekday that contradicts the date fails the parse, and fff
    // demands three digits where FFF accepts fewer.
    struct Case {
        const char* text;
        const char* format;
        bool ok;
        DateTime value;
    } cases[] = {
        {"2024-03-05", "yyyy-MM-dd", true, DateTime(2024, 3, 5)},
        {"2024-3-5", "yyyy-M-d", true, DateTime(2024, 3, 5)},
        {"2024-3-5", "yyyy-MM-dd", false, {}},
        {"2024-03-05 ", "yyyy-MM-dd", false, {}},
        {"2023-02-29", "yyyy-MM-dd", false, {}},
        {"05/03/29 02:15 PM", "dd/MM/yy hh:mm tt", true, DateTime(2029, 3, 5, 14, 15)},
        {"05/03/30", "dd/MM/yy", true, DateTime(1930, 3, 5)},
        {"12:00 am", "hh:mm tt", true, DateTime(2024, 3, 15, 0, 0)},
        {"13:00 PM", "hh:mm tt", false, {}},
        {"Tuesday 5 March 2024", "dddd d MMMM yyyy", true, DateTime(2024, 3, 5)},
        {"Monday 5 March 2024", "dddd d MMMM yyyy", false, {}},
        {"07:08:09.5", "HH:mm:ss.FFF", true, DateTime(2024, 3, 15, 7, 8, 9, 500)},
        {"07:08:09.5", "HH:mm:ss.fff", false, {}},
        {"on 3", "'on' M", true, DateTime(2024, 3, 1)},
        {"", "yyyy", false, {}},
        {"2024", "", false, {}},
    };
    for (const auto& c : cases) {
        DateTime parsed;
        EXPECT_EQ(DateTime::TryParseExact(c.text, c.format, parsed), c.ok) << c.text << " / " << c.format;
        if (c.ok) {
            EXPECT_EQ(parsed, c.value) << c.text << " / " << c.format;
        }
    }
}
