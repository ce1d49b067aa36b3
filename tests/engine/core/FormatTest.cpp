#include <gtest/gtest.h>

#include "engine/core/Format.h"

using Engine::Format;
using Engine::FormatException;

TEST(FormatTest, CompositeItemsTable) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    const Case cases[] = {
        {"Setting/Group/Target", Format("{0}/{1}/{2}", "Setting", "Group", "Target")},
        {"Info/G/", Format("{0}/{1}/{2}", "Info", "G", "")},
        {"07", Format("{0:D2}", 7)},
        {"-07", Format("{0:D2}", -7)},
        {"123", Format("{0:D2}", 123)},
        {"2.5", Format("{0:F1}", 2.46)},
        {"2.3", Format("{0:F1}", 2.25)},  // halves away from zero
        {"-0.5", Format("{0:F1}", -0.45)},
        {"3.00", Format("{0:F}", 3)},
        {"    5", Format("{0,5}", 5)},
        {"ab   |", Format("{0,-5}|", "ab")},
        {"{x}", Format("{{{0}}}", "x")},
        {"1,234,567.9", Format("{0:N1}", 1234567.89)},
        {"FF", Format("{0:X}", 255)},
        {"00ff", Format("{0:x4}", 255)},
        {"True/False", Format("{0}/{1}", true, false)},
        {"0.1", Format("{0}", 0.1f)},
        {"01:15.500", Format("{0:00}:{1:00}.{2:000}", 1, 15, 500)},
        {"1,234", Format("{0:#,##0}", 1234)},
        {"3.5", Format("{0:0.##}", 3.5)},
        {"50.0 %", Format("{0:P1}", 0.5)},
        {"18446744073709551615", Format("{0}", UINT64_MAX)},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
}

TEST(FormatTest, MalformedFormatsThrow) {
    EXPECT_THROW(Format("{0", 1), FormatException);
    EXPECT_THROW(Format("a}b", 1), FormatException);
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{x}", 1), FormatException);
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
}
