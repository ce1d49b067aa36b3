/*
 * Checks ages and stored dates, colour texts and an index loop. The date tests run against a fixed
 * clock and a temporary data folder, so neither the real date nor existing preferences affect
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/Extensions/ColorExtension.h"
#include "framework/Extensions/DateTimeExtension.h"
#include "framework/Extensions/IntExtension.h"
#include "tests/TempFolder.h"

using Engine::DateTime;
using Engine::DateTimeKind;

class DateTimeExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_folder.Path());
        // "Today" is 15 June 2024 at noon for the tests of this fixture.
        Engine::Clock::SetUtcNow(DateTime(2024, 6, 15, 12, 0, 0));
    }
    // The clock setting is static and would otherwise carry over into later tests.
    void TearDown() override { Engine::Clock::UseSystemTime(); }
    TarnTest::TempFolder m_folder;
};

TEST_F(DateTimeExtensionTest, AgeInWholeYears) {
    // The year difference is 24, less one if this year's birthday is still to come: 15 June gives
    // 24, 16 June gives 23.
    EXPECT_EQ(DateTimeExtension::GetAge(DateTime(2000, 6, 15)), 24);
    EXPECT_EQ(DateTimeExtension::GetAge(DateTime(2000, 6, 16)), 23);
    EXPECT_EQ(DateTimeExtension::GetAge(DateTime(2000, 1, 1)), 24);
    EXPECT_EQ(DateTimeExtension::GetAge(DateTime(2000, 6, 15, 8, 0, 0)), 23);  // later than today's midnight
    EXPECT_EQ(DateTimeExtension::GetAge(DateTime(2024, 6, 15)), 0);
}

TEST_F(DateTimeExtensionTest, DatesRoundTripThroughPreferencesToTheSecond) {
    const DateTime local = DateTime(2023, 11, 2, 7, 8, 9, 750, DateTimeKind::Local);
    DateTimeExtension::SaveDateToPreferences(local, "last", 0x123456789ABCLL);
    // The local time is counted as it stands, without a zone shift, and the 750 ms are dropped.
    // The seconds since 1970 are XORed with the key, and only the low 32 bits are stored.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("last"),
              static_cast<int32_t>(static_cast<uint32_t>((1698908889LL) ^ 0x123456789ABCLL)));
    DateTime back = DateTimeExtension::GetDateFromPreferences(DateTime(), "last", 0x123456789ABCLL);
    EXPECT_EQ(back, DateTime(2023, 11, 2, 7, 8, 9));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    // A missing entry reads as 0, the start of 1970. With key 60 the XOR turns that 0 into 60
    // seconds, one minute past midnight.
    EXPECT_EQ(DateTimeExtension::GetDateFromPreferences(DateTime(), "never"), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTimeExtension::GetDateFromPreferences(DateTime(), "never", 60),
              DateTime(1970, 1, 1, 0, 1, 0));
    // The ends of what the 32-bit count holds.
    for (const DateTime edge : {DateTime(1901, 12, 13, 20, 45, 52), DateTime(2038, 1, 19, 3, 14, 7)}) {
        // These are -2^31 and 2^31 - 1 seconds from the start of 1970.
        DateTimeExtension::SaveDateToPreferences(edge, "edge");
        EXPECT_EQ(DateTimeExtension::GetDateFromPreferences(DateTime(), "edge"), edge);
    }
}

TEST(ColorExtensionTest, ToHexTable) {
    // Each channel is multiplied by 255 and cut to an integer, so 0.5 gives 127, or 7F; alpha is
    // ignored. Nothing is clamped to two digits: 2 gives 510, or 1FE, and -0.5 gives -127, written
    // as the 32-bit FFFFFF81. NaN becomes 00 and infinity the largest 32-bit integer.
    const std::pair<Engine::Color, const char*> cases[] = {
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0.5f, 1, 0, 1}, "7FFF00"},
        {{1, 0.5f, 0, 0}, "FF7F00"},
        {{0, 0, 0, 0}, "000000"},
        {{2, 0, 0, 1}, "1FE0000"},
        {{-0.5f, 0, 0, 1}, "FFFFFF810000"},
        {{NAN, INFINITY, 0, 1}, "007FFFFFFF00"},
    };
    for (const auto& [color, hex] : cases) EXPECT_EQ(ColorExtension::ToHex(color), hex);
}

TEST(IntExtensionTest, LoopCallsWithEachIndex) {
    std::vector<int> seen;
    IntExtension::Loop(3, [&](int i) { seen.push_back(i); });
    // The offsets 100 and 200 would show which loop made a stray call; zero and negative counts
    // make none.
    IntExtension::Loop(0, [&](int i) { seen.push_back(100 + i); });
    IntExtension::Loop(-2, [&](int i) { seen.push_back(200 + i); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}
