#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/time/Clock.h"
#include "framework/Extensions/StringExtension.h"

TEST(StringExtensionTest, PaddingAndRightParts) {
    struct Case {
        const char* s;
        int length;
        const char* padded;
        const char* right;
    } cases[] = {
        {"7", 3, "007", "7"}, {"12345", 3, "345", "345"},      {"abc", 5, "00abc", "abc"},
        {"abc", 0, "", ""},   {"資源管理", 2, "管理", "管理"}, {"", 2, "00", ""},
        {"a😀", 1, "", ""},  // the last unit alone is half a pair
        {"a😀", 2, "😀", "😀"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::PadLeftWithZero(c.s, c.length), c.padded) << c.s << " " << c.length;
        EXPECT_EQ(StringExtension::Right(c.s, c.length), c.right) << c.s << " " << c.length;
    }
    EXPECT_EQ(StringExtension::Right("abc", -1), "");
    EXPECT_THROW(StringExtension::PadLeftWithZero("7", -1), Engine::ArgumentException);
}

TEST(StringExtensionTest, CaseTransforms) {
    const std::pair<const char*, const char*> title[] = {
        {"a", "A"}, {"ab", "Ab"}, {"", ""}, {"élan", "Élan"}, {"ß", "ß"}, {"яблоко", "Яблоко"}, {"資", "資"}};
    for (auto [s, t] : title) EXPECT_EQ(StringExtension::ToTitleUpper(s), t) << s;
    EXPECT_EQ(StringExtension::ToTitleUpper("hello_world", '_'), "HelloWorld");
    EXPECT_EQ(StringExtension::ToTitleUpper("one__two_", '_'), "OneTwo");

    const std::pair<const char*, const char*> underscore[] = {{"PlayerName2Go", "player_name2_go"},
                                                              {"ABC", "abc"},
                                                              {"userID", "user_id"},
                                                              {"ÉtéÀ", "étéà"},
                                                              {"", ""}};
    for (auto [s, t] : underscore) EXPECT_EQ(StringExtension::ToUnderscoreCase(s), t) << s;

    const std::pair<const char*, const char*> spaced[] = {
        {"HelloWorld", "Hello World"},  {"XYZ", "X Y Z"},
        {"hello World", "hello World"}, {"a_B", "a_ B"},
        {"資源Map", "資源 Map"},        {"(Map)Name", "(Map)Name"}};
    for (auto [s, t] : spaced) EXPECT_EQ(StringExtension::CamelCaseWithSpace(s), t) << s;
}

TEST(StringExtensionTest, JoinAndDates) {
    EXPECT_EQ(StringExtension::Join("", {"a", "b"}), "ab");
    EXPECT_EQ(StringExtension::Join("x", {"a", "b"}), "xab");
    EXPECT_EQ(StringExtension::Join("x", {}), "x");
    EXPECT_EQ(StringExtension::ToDateTime("2024/03/05", "yyyy/MM/dd"), Engine::DateTime(2024, 3, 5));
    EXPECT_TRUE(StringExtension::IsInDateFormat("2024/03/05", "yyyy/MM/dd"));
    EXPECT_EQ(StringExtension::ToDateTime("2024-03-05", "yyyy/MM/dd"), Engine::DateTime::MinValue());
    EXPECT_FALSE(StringExtension::IsInDateFormat("2024-03-05", "yyyy/MM/dd"));
}

TEST(StringExtensionTest, SplitByWidthCountsWideUnitsTwice) {
    struct Case {
        const char* s;
        int width;
        const char* end;
        const char* result;
    } cases[] = {
        {"abcdef", 4, "~", "abcd~"}, {"abc", 4, "~", "abc"},
        {"資源", 3, "…", "資…"},     {"資源", 4, "…", "資源"},
        {"a資", 2, "", "a"},         {"éèê", 2, "~", "éè~"},  // below 256: width 1
        {"abc", 0, "~", "~"},        {"abc", -5, "~", "~"},
        {"a😀b", 3, "~", "a~"},  // a pair is two wide units; half a pair is never kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::SplitStringByWidth(c.s, c.width, c.end), c.result)
            << c.s << " " << c.width;
    EXPECT_EQ(StringExtension::SplitStringByWidth("abcdef", 2), "ab");
}
