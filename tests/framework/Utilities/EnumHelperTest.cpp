/*
 * Pins down how the enumeration helpers list, step through, parse and randomly draw values, using
 * one enumeration with aliases and a negative value and another with no names at all. Both are
 * described to the helpers by EnumInfo specialisations, whose entries supply the names and values
 * under test. The stored-name tests go through JSON, since that is how the holder gets its text
 * here.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/random/Random.h"
#include "engine/reflection/JsonUtility.h"
#include "framework/Utilities/EnumExtensions.h"
#include "framework/Utilities/EnumHelper.h"
#include "framework/Utilities/StringifyEnum.h"

namespace Demo {
// Declared out of value order, with one value under three names.
enum class Priority { High = 9, Menu = 4, UI = 4, Dialog = 4, Low = 0, Neg = -2 };
enum class Nothing {};
}  // namespace Demo

namespace Engine {
// Entries stand in declaration order, which decides between names of equal value. The
// specialisation must come before the first use that would instantiate the template for this type.
template <>
struct EnumInfo<Demo::Priority> {
    using enum Demo::Priority;
    static constexpr EnumEntry<Demo::Priority> entries[] = {{"High", High},     {"Menu", Menu}, {"UI", UI},
                                                            {"Dialog", Dialog}, {"Low", Low},   {"Neg", Neg}};
};
template <>
struct EnumInfo<Demo::Nothing> {
    // A std::array is used because a plain array cannot have zero elements.
    static constexpr std::array<EnumEntry<Demo::Nothing>, 0> entries{};
};
}  // namespace Engine

namespace EnumHelper = Basalt::EnumHelper;
using Demo::Priority;

TEST(EnumHelperTest, AliasesAreListedTwiceAndPositionsUseTheFirst) {
    // The order by value is 0, 4, 4, 4, 9, -2: ascending as if unsigned, with equal values kept in
    // declaration order.
    EXPECT_EQ(EnumHelper::GetValues<Priority>(),
              (std::vector<Priority>{Priority::Low, Priority::Menu, Priority::UI, Priority::Dialog,
                                     Priority::High, Priority::Neg}));
    EXPECT_EQ(EnumHelper::GetStrings<Priority>(),
              (std::vector<std::string>{"Low", "Menu", "UI", "Dialog", "High", "Neg"}));
    EXPECT_EQ(EnumHelper::Count<Priority>(), 6);
    // The lookup goes by value, so Dialog (4) is found at the position of Menu, the first 4.
    EXPECT_EQ(EnumHelper::IndexOf(Priority::Dialog), 1);
    EXPECT_EQ(EnumHelper::Next(Priority::UI), Priority::UI);  // the entry after the first 4 is another 4
    // Steps back from position 1, not from Dialog's own place at 3, and so reaches position 0.
    EXPECT_EQ(EnumHelper::CircularPrev(Priority::Dialog), Priority::Low);
    EXPECT_EQ(EnumHelper::Last<Priority>(), Priority::Neg);  // negative values come last
    EXPECT_EQ(Basalt::EnumExtensions<Priority>::GetEnumString(4), "Menu");
    EXPECT_EQ(Basalt::EnumExtensions<Priority>::GetEnumString(-2), "Neg");
    EXPECT_EQ(Basalt::EnumExtensions<Priority>::GetEnumString(5), "");
}

TEST(EnumHelperTest, AnEnumerationWithoutNamesGivesDefaults) {
    using Demo::Nothing;
    EXPECT_EQ(EnumHelper::Count<Nothing>(), 0);
    EXPECT_EQ(EnumHelper::First<Nothing>(), Nothing{});
    EXPECT_EQ(EnumHelper::Last<Nothing>(), Nothing{});
    EXPECT_EQ(EnumHelper::GetEnumByIndex<Nothing>(0), Nothing{});
    // A value that is not listed also gives 0, so the result alone does not tell "first" from "not
    // found".
    EXPECT_EQ(EnumHelper::IndexOf(static_cast<Nothing>(3)), 0);
    // With no entries there is no position to wrap around to, and the argument comes back
    // unchanged.
    EXPECT_EQ(EnumHelper::CircularNext(static_cast<Nothing>(3)), static_cast<Nothing>(3));
}

TEST(EnumHelperTest, StringifyEnumReadsItsStoredName) {
    using Holder = Basalt::StringifyEnum<Priority>;
    EXPECT_EQ(Engine::JsonUtility::FromJson<Holder>(R"({"m_enumString":"High"})").GetEnum(), Priority::High);
    // Text holding a number is read as the value itself; 4 equals Menu, UI and Dialog alike.
    EXPECT_EQ(Engine::JsonUtility::FromJson<Holder>(R"({"m_enumString":"4"})").GetEnum(), Priority::Menu);
    // Low is both the zero value and the first listed entry, so this check does not show which of
    // the two the fallback rests on.
    EXPECT_EQ(Engine::JsonUtility::FromJson<Holder>(R"({"m_enumString":"Nope"})").GetEnum(), Priority::Low);
    EXPECT_EQ(Holder{}.GetEnum(), Priority::Low);
    EXPECT_EQ(Holder::StringToEnum(" High "), Priority::High);
    EXPECT_EQ(Engine::JsonUtility::ToJson(Holder{}), R"({"m_enumString":""})");
}

TEST(EnumHelperTest, CreateRandomDrawsEveryDeclaredValueFromTheEngineGenerator) {
    using Basalt::EnumHelper::CreateRandom;
    Engine::Random::InitState(7);
    std::set<Demo::Priority> seen;
    // With 400 draws the chance of missing one of the values is negligible, and the fixed seed
    // makes every run draw the same ones.
    for (int i = 0; i < 400; ++i) seen.insert(CreateRandom<Demo::Priority>());
    EXPECT_EQ(4u, seen.size());  // six names, four values
    Engine::Random::InitState(7);
    auto first = CreateRandom<Demo::Priority>();
    Engine::Random::InitState(7);
    EXPECT_EQ(first, CreateRandom<Demo::Priority>());
    EXPECT_EQ(Demo::Nothing{}, CreateRandom<Demo::Nothing>());
}
