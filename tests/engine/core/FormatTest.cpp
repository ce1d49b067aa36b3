/*
 * Compares formatted strings with expected text for ordinary values, for non-finite and extreme
 * ones, and for formats that must be refused with FormatException. The value tables call Format
 * while the array is being built and compare afterwards in a loop, so an exception in one row ends
 * that test before any row is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"

using Engine::Format;
using Engine::FormatException;

TEST(FormatTest, CompositeItemsTable) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // Precision on D is a minimum digit count, so 7 gives 07 while 123 stays whole, and the minus
    // sign is not counted. In custom patterns 0 forces a digit and # does not, so 3.5 under 0.##
    // shows no trailing zero.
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
        {"50 fps", Format("{0:0.} fps", 49.6f)},  // a point with no places after it never shows
        {"50.0 %", Format("{0:P1}", 0.5)},
        {"18446744073709551615", Format("{0}", UINT64_MAX)},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
}

// In order: an item that is not closed, a closing brace on its own, an index past the single
// argument, an index that is not a number, and the integer-only D given a double.
TEST(FormatTest, MalformedFormatsThrow) {
    EXPECT_THROW(Format("{0", 1), FormatException);
    EXPECT_THROW(Format("a}b", 1), FormatException);
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("{x}", 1), FormatException);
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
}

TEST(FormatTest, NonFiniteAndExtremeValuesTable) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case {
        std::string expected;
        std::string actual;
    };
    // NaN and the infinities ignore precision and pattern but still obey the width, as in the
    // padded NaN row. Negative integers print in hex as two's complement of their own size, so -1
    // as an int gives eight digits. Percent scales by 100: 1e307 becomes 1e309, beyond the range
    // of a double, yet its digits must still come out.
    const Case cases[] = {
        {"NaN", Format("{0:0.00000}", nan)},
        {"NaN", Format("{0:F2}", nan)},
        {"NaN", Format("{0:P}", nan)},
        {"Infinity", Format("{0:#,##0.0}", inf)},
        {"-Infinity", Format("{0:P1}", -inf)},
        {"-Infinity", Format("{0:E2}", -inf)},
        {"Infinity", Format("{0:N0}", static_cast<float>(inf))},
        {"  NaN", Format("{0,5:00}", nan)},
        {"8000000000000000", Format("{0:X}", INT64_MIN)},
        {"80000000", Format("{0:X}", INT32_MIN)},
        {"FFFFFFFF", Format("{0:X}", -1)},
        {"-9223372036854775808", Format("{0:D}", INT64_MIN)},
        {"10,000,000,000,000,000,000,000 %", Format("{0:P0}", 1e20)},
        {"999,999,999,999,999,986", Format("{0:P1}", 1e307).substr(0, 23)},
        {"1." + std::string(600, '0'), Format("{0:0." + std::string(600, '0') + "}", 1.0)},
        {"0.5" + std::string(599, '0'), Format("{0:F600}", 0.5)},
        {std::string(20, '0') + "7", Format("{0:D21}", 7)},
        {"1.0000000000E+300", Format("{0:E10}", 1e300)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
    // Width 999999 is accepted here, one below the 1000000 that the next test expects to be
    // refused.
    EXPECT_EQ(std::string(999998, ' ') + "x", Format("{0,999999}", "x"));
    EXPECT_EQ('-', Format("{0:P}", -1.7e308).front());
}

TEST(FormatTest, UnboundedCountsAreRefused) {
    // One million zeros, used as decimal places and then as integer digits, so that a literal
    // pattern meets the same limit as a numeric count.
    const std::string zeros(1000000, '0');
    const char* formats[] = {
        "{0,2000000000}", "{0,-2147483648}",         "{0,1000000}", "{0,-1000000}", "{0:F1000000}",
        "{0:D9999999}",   "{0,99999999999999999999}"};
    for (const char* f : formats) EXPECT_THROW(Format(f, 1.5), FormatException) << f;
    EXPECT_THROW(Format("{0:0." + zeros + "}", 1.0), FormatException);
    EXPECT_THROW(Format("{0:" + zeros + "}", 1), FormatException);
}
