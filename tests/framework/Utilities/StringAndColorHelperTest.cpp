/*
 * Checks the formatting of seconds as minutes and seconds, and the parsing of hexadecimal colours
 * with its two kinds of error.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "framework/Utilities/ColorHelper.h"
#include "framework/Utilities/StringHelper.h"

using namespace Basalt;

TEST(StringHelperTest, MinuteSecondTime) {
    // Fractions are dropped, not rounded (59.6 gives 00:59), and minutes run on past an hour.
    const std::pair<float, const char*> cases[] = {{90, "01:30"}, {59.6f, "00:59"}, {3600, "60:00"},
                                                   {5, "00:05"},  {0, "00:00"},     {6000.9f, "100:00"}};
    for (auto [time, text] : cases) EXPECT_EQ(StringHelper::GetMinuteSecondTime(time), text) << time;
}

TEST(ColorHelperTest, HexToColor) {
    EXPECT_EQ(ColorHelper::HexToColor("FF8000"), Engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(ColorHelper::HexToColor("ff80a0"), Engine::Color(1, 128 / 255.0f, 160 / 255.0f, 1));
    EXPECT_EQ(ColorHelper::HexToColor("000000zz"), Engine::Color(0, 0, 0, 1));  // the rest is ignored
    // Pairs are read from left to right, and the first faulty one decides the error. "FFzz" fails
    // on "zz" before the missing third pair is noticed, whereas "FF80é" has only one character
    // left for that pair.
    struct Bad {
        const char* hex;
        bool outOfRange;  // else a format error
    } bad[] = {{"", true},      {"FF80", true},  {"FF800", true},  {"#FF8000", false},
               {"FFzz", false}, {"FF80é", true}, {"GG0000", false}};
    for (const auto& b : bad) {
        if (b.outOfRange)
            EXPECT_THROW(ColorHelper::HexToColor(b.hex), Engine::ArgumentOutOfRangeException) << b.hex;
        else
            EXPECT_THROW(ColorHelper::HexToColor(b.hex), Engine::FormatException) << b.hex;
    }
}
