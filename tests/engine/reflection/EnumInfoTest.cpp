/*
 * Checks the conversion between enum values and text that EnumInfo specialisations drive:
 * formatting, throwing and non-throwing parsing, and lookups of names, entries and bits. Two demo
 * enums feed it, one with three names for the same value and one marked as flags. The order of the
 * entries matters, because a value with several names is shown under the first one listed.
 */
#include <gtest/gtest.h>

#include "engine/reflection/EnumInfo.h"

namespace Demo {
enum class Priority { Low = 0, Menu = 4, UI = 4, Dialog = 4, High = 8 };
enum class Gesture : int32_t { None = 0, Tap = 1, Drag = 2, Pinch = 4, All = -1, TapDrag = 3 };
}  // namespace Demo

namespace Engine {
template <>
struct EnumInfo<Demo::Priority> {
    using enum Demo::Priority;
    static constexpr EnumEntry<Demo::Priority> entries[] = {
        {"Low", Low}, {"Menu", Menu}, {"UI", UI}, {"Dialog", Dialog}, {"High", High}};
};
template <>
struct EnumInfo<Demo::Gesture> {
    using enum Demo::Gesture;
    // Makes values combinable: 5 has no entry of its own and is formatted as "Tap, Pinch".
    static constexpr bool flags = true;
    static constexpr EnumEntry<Demo::Gesture> entries[] = {
        {"None", None}, {"Tap", Tap}, {"Drag", Drag}, {"Pinch", Pinch}, {"All", All}, {"TapDrag", TapDrag}};
};
}  // namespace Engine

using Demo::Gesture;
using Demo::Priority;
using Engine::Format;

TEST(EnumInfoTest, FormatsByFirstNameFlagCombinationOrNumber) {
    EXPECT_EQ(Format("{0}", Priority::High), "High");
    EXPECT_EQ(Format("{0}", Priority::UI), "Menu");  // aliases: the first declared name
    EXPECT_EQ(Format("{0}", static_cast<Priority>(5)), "5");
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(3)), "TapDrag");
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(5)), "Tap, Pinch");
    // 4 is taken first and leaves 3, which is TapDrag, so Tap and Drag do not appear. The names
    // are then written from the smallest value up.
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(7)), "TapDrag, Pinch");  // largest values taken first
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(-1)), "All");
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(64)), "64");
    EXPECT_EQ(Format("{0}", static_cast<Gesture>(65)), "65");  // a bit without a name: the number
    EXPECT_EQ(Format("{0}/{1}", Gesture::None, Priority::Low), "None/Low");
}

TEST(EnumInfoTest, ParseFollowsTheStandardRules) {
    struct Case {
        std::string text;
        int expected;
    };
    // Spaces are dropped around the whole text and around each name, and the named values are
    // combined: " Tap , Drag " is 1 | 2 = 3. Numbers are accepted even when no entry has them,
    // such as 64.
    const Case cases[] = {
        {"Tap", 1}, {"  Drag ", 2}, {"Tap,Pinch", 5}, {" Tap , Drag ", 3}, {"4", 4},   {"-1", -1},
        {"+2", 2},  {"64", 64},     {"All", -1},      {"TapDrag", 3},      {" 7 ", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(static_cast<int>(Engine::EnumParse<Gesture>(c.text)), c.expected);
        Gesture g = Gesture::None;
        EXPECT_TRUE(Engine::EnumTryParse(c.text, g));
        EXPECT_EQ(static_cast<int>(g), c.expected);
    }
}

TEST(EnumInfoTest, ParseFailuresAreArgumentErrors) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Case matters by default, and one bad or empty piece fails the whole text. The message quotes
    // all of the text, not just the piece that failed. 99999999999 is a number, but it does not
    // fit the enum's int32_t.
    const Case cases[] = {
        {"", "Must specify valid information for parsing in the string."},
        {"   ", "Must specify valid information for parsing in the string."},
        {"tap", "Requested value 'tap' was not found."},
        {"Nope", "Requested value 'Nope' was not found."},
        {"Tap,", "Requested value 'Tap,' was not found."},
        {"Tap,Nope", "Requested value 'Tap,Nope' was not found."},
        {"1x", "Requested value '1x' was not found."},
        {"99999999999", "Value '99999999999' is outside the range of Gesture."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Engine::EnumParse<Gesture>(c.text);
            ADD_FAILURE() << "no exception";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Starts from a non-zero value, so a failed parse that reset the output would be noticed.
        Gesture g = Gesture::Pinch;
        EXPECT_FALSE(Engine::EnumTryParse(c.text, g));
        EXPECT_EQ(g, Gesture::Pinch);  // untouched
    }
}

TEST(EnumInfoTest, IgnoreCaseOptionAndNames) {
    EXPECT_EQ(Engine::EnumParse<Gesture>("tap, DRAG", true), Gesture::TapDrag);
    EXPECT_EQ(Engine::EnumName(Priority::Dialog), "Menu");
    // Unlike Format, EnumName does not fall back to the number: a value without an entry gives no
    // name.
    EXPECT_FALSE(Engine::EnumName(static_cast<Priority>(2)).has_value());
    // Aliases count separately: five entries for three distinct values.
    EXPECT_EQ(Engine::EnumEntries<Priority>().size(), 5u);
    // -1 has all 32 bits set when read as unsigned.
    EXPECT_EQ(Engine::EnumBits(Gesture::All), 0xFFFFFFFFu);
}
