/*
 * Pins how the lock flags are ordered, parsed and formatted by the enum helpers. The flags combine
 * by bits, some combinations have names of their own, and All is -1, that is, every bit set. The
 * helpers differ in strictness, so the same text or value may be accepted by one and refused by
 * another.
 */
#include <gtest/gtest.h>

#include "framework/Utilities/EnumExtensions.h"
#include "framework/Utilities/EnumHelper.h"
#include "framework/Utilities/StringifyEnum.h"
#include "game/Input/InputLock/LockType.h"

using Tarn::Inputs::LockType;
namespace EnumHelper = Basalt::EnumHelper;

TEST(LockTypeTest, ValuesAreOrderedAsUnsignedWithAllLast) {
    // Compared as signed numbers, All would come first; as unsigned, -1 is the largest value and
    // comes last.
    EXPECT_EQ(EnumHelper::GetValues<LockType>(),
              (std::vector<LockType>{LockType::None, LockType::Click, LockType::Drag, LockType::Zoom,
                                     LockType::Motion, LockType::CameraRotate, LockType::OnlyPhoto,
                                     LockType::Photography, LockType::All}));
    EXPECT_EQ(EnumHelper::Count<LockType>(), 9);
    EXPECT_EQ(EnumHelper::IndexOf(LockType::All), 8);
    EXPECT_EQ(EnumHelper::IndexOf(LockType::Click | LockType::Drag), 9);  // undeclared: the count
    EXPECT_EQ(EnumHelper::CircularNext(LockType::All), LockType::None);
    EXPECT_EQ(EnumHelper::CircularPrev(LockType::None), LockType::All);
    // Next stops at the last value, where CircularNext wraps round to None.
    EXPECT_EQ(EnumHelper::Next(LockType::All), LockType::All);
    EXPECT_EQ(EnumHelper::Next(LockType::OnlyPhoto), LockType::Photography);
    EXPECT_EQ(EnumHelper::Last<LockType>(), LockType::All);
}

TEST(LockTypeTest, ParseNamesNumbersAndLists) {
    struct Case {
        std::string text;
        LockType expected;
    };
    // Lists are joined by bits, with or without spaces: Click, Drag, Zoom and Motion give 15,
    // which is OnlyPhoto. A number need not be a declared value, as "3" shows.
    const Case cases[] = {
        {"All", LockType::All},
        {"Drag, Motion", LockType::CameraRotate},
        {"Click,Drag,Zoom,Motion", LockType::OnlyPhoto},
        {"15", LockType::OnlyPhoto},
        {"-1", LockType::All},
        {" Photography ", LockType::Photography},
        {"3", LockType::Click | LockType::Drag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumHelper::Parse<LockType>(c.text), c.expected);
    }
    // Names are matched by case.
    EXPECT_THROW(EnumHelper::Parse<LockType>("all"), Engine::ArgumentException);

    // The checking form, as the flow's lock action reads a Value text.
    LockType target = LockType::Zoom;
    EXPECT_TRUE(EnumHelper::Parse("All", target));
    EXPECT_EQ(static_cast<int>(target), -1);
    // This form takes a single declared name only. Numbers and lists, which the throwing form
    // accepts, return false and leave the variable as it was.
    for (const char* text : {"all", "1", "Click,Drag"}) {
        SCOPED_TRACE(text);
        LockType kept = LockType::Zoom;
        EXPECT_FALSE(EnumHelper::Parse(text, kept));
        EXPECT_EQ(kept, LockType::Zoom);
    }
}

TEST(LockTypeTest, FormatsFlagCombinationsByName) {
    EXPECT_EQ(Engine::Format("{0}", LockType::Click | LockType::Drag), "Click, Drag");
    EXPECT_EQ(Engine::Format("{0}", LockType::Click | LockType::Drag | LockType::Zoom), "Click, Drag, Zoom");
    EXPECT_EQ(Engine::Format("{0}", LockType::Drag | LockType::Motion), "CameraRotate");
    // A named combination is preferred to its parts: Drag and Motion appear as CameraRotate, and
    // the names are listed in ascending order of value.
    EXPECT_EQ(Engine::Format("{0}", LockType::CameraRotate | LockType::Click), "Click, CameraRotate");
    EXPECT_EQ(Engine::Format("{0}", LockType::OnlyPhoto | LockType::Photography), "OnlyPhoto, Photography");
    EXPECT_EQ(Engine::Format("{0}", LockType::All), "All");
    // A bit without a name falls back to the number.
    EXPECT_EQ(Engine::Format("{0}", static_cast<LockType>(32)), "32");
    EXPECT_EQ(Basalt::EnumExtensions<LockType>::GetEnumString(-1), "All");
    // Unlike Format, this looks up exact values only, so Click and Drag together give an empty
    // string.
    EXPECT_EQ(Basalt::EnumExtensions<LockType>::GetEnumString(3), "");
    EXPECT_EQ(Basalt::StringifyEnum<LockType>::StringToEnum("Zoom"), LockType::Zoom);
    EXPECT_EQ(Basalt::StringifyEnum<LockType>::StringToEnum(""), LockType::None);
    // An unknown name gives None instead of throwing, so the result cannot be told from a real
    // "None".
    EXPECT_EQ(Basalt::StringifyEnum<LockType>::StringToEnum("Nope"), LockType::None);
}
