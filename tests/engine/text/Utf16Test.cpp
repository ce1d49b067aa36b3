/*
 * Checks that counting UTF-16 units, converting from UTF-8 and converting back agree with one
 * another, and that malformed input is replaced instead of refused.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf16.h"

using namespace Engine;

TEST(Utf16Test, CountsAndConvertsCodeUnits) {
    struct Case {
        const char* text;
        size_t units;
    } cases[] = {{"", 0}, {"abc", 3}, {"é", 1}, {"資源管理", 4}, {"😀", 2}, {"a😀b", 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16::Length(c.text), c.units) << c.text;
        auto units = Utf16::FromUtf8(c.text);
        EXPECT_EQ(units.size(), c.units) << c.text;
        EXPECT_EQ(Utf16::ToUtf8(units), c.text);
    }
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
    EXPECT_EQ(Utf16::FromUtf8("a\xff"), u"a\uFFFD");
    // These are the first two bytes of a three-byte character; both become their own U+FFFD.
    EXPECT_EQ(Utf16::FromUtf8("\xe8\xb3"), u"\uFFFD\uFFFD");  // truncated sequence
    EXPECT_EQ(Utf16::ToUtf8(u"x\xD83D"), "x\xEF\xBF\xBD");    // lone high surrogate
}
