/*
 * Runs the generic enum helper over the chapter enum, covering stepping, indexing, parsing and
 * formatting, with attention to the ends of the range and to undeclared values. The
 * value-returning Parse and the checking Parse differ in what they accept and in how they fail, so
 * each is covered separately.
 */
#include <gtest/gtest.h>

#include "framework/Utilities/EnumHelper.h"
#include "game/Common/Chapters/Chapter.h"

using Tarn::Common::Chapter;
namespace EnumHelper = Basalt::EnumHelper;

TEST(ChapterTest, EnumHelperTable) {
    struct Case {
        const char* name;
        Chapter actual;
        Chapter expected;
    };
    const Chapter undeclared = static_cast<Chapter>(42);
    // The enum has 12 declared values, Unknown at index 0 up to Max at index 11. Next stops at
    // Max, while the circular forms wrap around. An index outside 0 to 11, such as -1 or 12, gives
    // Unknown, and an undeclared value is stepped to itself.
    const Case cases[] = {
        {"Next Ch3", EnumHelper::Next(Chapter::Ch3), Chapter::Ch4},
        {"Next Ch10", EnumHelper::Next(Chapter::Ch10), Chapter::Max},
        {"Next Max", EnumHelper::Next(Chapter::Max), Chapter::Max},
        {"Next undeclared", EnumHelper::Next(undeclared), undeclared},
        {"CircularNext Max", EnumHelper::CircularNext(Chapter::Max), Chapter::Unknown},
        {"CircularPrev Unknown", EnumHelper::CircularPrev(Chapter::Unknown), Chapter::Max},
        {"CircularPrev Ch1", EnumHelper::CircularPrev(Chapter::Ch1), Chapter::Unknown},
        {"CircularPrev undeclared", EnumHelper::CircularPrev(undeclared), undeclared},
        {"First", EnumHelper::First<Chapter>(), Chapter::Unknown},
        {"Last", EnumHelper::Last<Chapter>(), Chapter::Max},
        {"GetEnumByIndex 0", EnumHelper::GetEnumByIndex<Chapter>(0), EnumHelper::First<Chapter>()},
        {"GetEnumByIndex 10", EnumHelper::GetEnumByIndex<Chapter>(10), Chapter::Ch10},
        {"GetEnumByIndex -1", EnumHelper::GetEnumByIndex<Chapter>(-1), Chapter::Unknown},
        {"GetEnumByIndex count", EnumHelper::GetEnumByIndex<Chapter>(12), Chapter::Unknown},
        {"Parse name", EnumHelper::Parse<Chapter>("Ch7"), Chapter::Ch7},
        {"Parse number", EnumHelper::Parse<Chapter>(" 9 "), Chapter::Ch9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(EnumHelper::Count<Chapter>(), 12);
    EXPECT_EQ(EnumHelper::IndexOf(Chapter::Ch5), 5);
    // An undeclared value gives the count, one past the last valid index, and not -1.
    EXPECT_EQ(EnumHelper::IndexOf(undeclared), 12);
    EXPECT_EQ(EnumHelper::GetStrings<Chapter>().back(), "Max");
    EXPECT_EQ(Engine::Format("{0}->{1}", Chapter::Ch10, EnumHelper::Next(Chapter::Ch10)), "Ch10->Max");
}

TEST(ChapterTest, CheckingParseTakesExactNamesOnly) {
    Chapter c = Chapter::Ch2;
    EXPECT_TRUE(EnumHelper::Parse("Ch10", c));
    EXPECT_EQ(c, Chapter::Ch10);
    for (const char* text : {"ch10", "10", " Ch1", "Ch1,Ch2", ""}) {
        SCOPED_TRACE(text);
        // Starts from a value that none of the texts name, so a failed parse that wrote to its
        // output would show up.
        Chapter kept = Chapter::Ch2;
        EXPECT_FALSE(EnumHelper::Parse(text, kept));
        EXPECT_EQ(kept, Chapter::Ch2);
    }
    // The value-returning form reports an unknown name by throwing, though it accepts a number
    // with spaces around it, as in the table above.
    EXPECT_THROW(EnumHelper::Parse<Chapter>("Ch11"), Engine::ArgumentException);
}
