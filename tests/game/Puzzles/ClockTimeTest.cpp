// The clock's time value: tolerant equality, the inclusive window and the 12-hour wrap.
#include <gtest/gtest.h>

#include "game/Puzzles/Interaction/Clock/ClockTime.h"

using Tarn::Puzzles::ClockTime;

namespace {

// Checks ClockTime as a plain value, with no rig or world: equality and its negation, the window
// test, and the conversion from total minutes. Tables of cases drive the equality and conversion
// tests, with a trace naming the case that fails.
TEST(ClockTimeTest, TimesWithinATenthAreEqual) {
    // The tolerance applies to the hour field too: 2.09 against 2 is equal, although 0.09 of an
    // hour is over five minutes.
    const struct {
        ClockTime a, b;
        bool equal;
    } cases[] = {
        {{2, 30}, {2, 30}, true},     {{2, 30}, {2, 30.05f}, true}, {{2, 30}, {2, 30.1f}, false},
        {{2, 30}, {2.09f, 30}, true}, {{2, 30}, {3, 30}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.hour << ":" << c.b.minute);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(ClockTimeTest, BetweenIsInclusiveInEitherOrderWithoutWrapping) {
    ClockTime t(2, 30);
    EXPECT_FLOAT_EQ(t.ToTotalMinutes(), 150);
    EXPECT_TRUE(t.IsBetween({2, 0}, {3, 0}));
    EXPECT_TRUE(t.IsBetween({3, 0}, {2, 0}));
    EXPECT_TRUE(t.IsBetween({2, 30}, {2, 30}));
    // 11:00 to 1:00 is the window from 1:00 up to 11:00, not the two hours round 12.
    EXPECT_TRUE(ClockTime(6, 0).IsBetween({11, 0}, {1, 0}));
    // 0:30 is 30 minutes, below the window of 60 to 660.
    EXPECT_FALSE(ClockTime(0, 30).IsBetween({11, 0}, {1, 0}));
}

// 795 minutes less 720 leaves 75, which is 1:15. For -30 both fields come out negative.
TEST(ClockTimeTest, TotalMinutesWrapAtTwelveHoursAndKeepTheirSign) {
    const struct {
        float total;
        ClockTime expected;
    } cases[] = {
        {150, {2, 30}},
        {720 + 75, {1, 15}},
        {-30, {-1, -30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        ClockTime t = ClockTime::FromTotalMinutes(c.total);
        EXPECT_FLOAT_EQ(t.hour, c.expected.hour);
        EXPECT_FLOAT_EQ(t.minute, c.expected.minute);
    }
}

}  // namespace
