#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/time/Clock.h"
#include "game/Utilities/KeyStringHelper.h"
#include "game/Utilities/TimeHelper.h"
#include "game/Utilities/VixStringHelper.h"

using namespace Tarn;
using Strings = std::vector<std::string>;

TEST(VixStringHelperTest, DistanceTable) {
    struct Case {
        const char* s;
        const char* t;
        int levenshtein, damerau;
    } cases[] = {
        {"book", "back", 2, 2},
        {"ca", "ac", 2, 1},
        {"", "abc", 3, 3},
        {"abc", "", 3, 3},
        {"", "", 0, 0},
        {"abcd", "acbd", 2, 1},
        {"資源管理", "資管源理", 2, 1},
        {"kitten", "sitting", 3, 3},
        {"😀", "😁", 1, 1},  // one unit of the pair differs
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VixStringHelper::LevenshteinDistance(c.s, c.t), c.levenshtein) << c.s << "/" << c.t;
        EXPECT_EQ(VixStringHelper::GetDamerauLevenshteinDistance(c.s, c.t), c.damerau) << c.s << "/" << c.t;
    }
}

TEST(VixStringHelperTest, NearestContainedAndPostfix) {
    EXPECT_EQ(VixStringHelper::GetNearestStr({"abd", "abc"}, "abc"), "abc");
    EXPECT_EQ(VixStringHelper::GetNearestStr({"abx", "aby"}, "abc"), "abx");
    EXPECT_EQ(VixStringHelper::GetNearestStr({}, "abc"), "");
    EXPECT_EQ(VixStringHelper::GetContainStr({"xyz-long", "xy"}, "xyz"), "xyz-long");
    EXPECT_EQ(VixStringHelper::GetContainStr({"abx", "q"}, "zz"), "q");
    EXPECT_EQ(VixStringHelper::GetPostFixStr("a_b_a_c", "a_"), "b_c");
    EXPECT_EQ(VixStringHelper::GetPostFixStr("aaa", "aa"), "a");
    EXPECT_THROW(VixStringHelper::GetPostFixStr("abc", ""), Engine::ArgumentException);
    Strings names = {"Ch1_Door", "Ch1_Ch1_Key", "Lamp"};
    VixStringHelper::GetPostFixStrs(names, "Ch1_");
    EXPECT_EQ(names, (Strings{"Door", "Key", "Lamp"}));
}

TEST(KeyStringHelperTest, NearestKey) {
    struct Row {
        std::string key;
    };
    const std::vector<Row> rows = {{"Ch2_Door"}, {"Ch1_Dor"}, {"Ch1_Door"}};
    auto key = [](const Row& r) { return r.key; };
    EXPECT_EQ(KeyStringHelper::GetNearestKey("Ch1_Door", rows, key), "Ch1_Door");
    EXPECT_EQ(KeyStringHelper::GetNearestKey("Ch1_Doo", rows, key), "Ch1_Dor");  // first of equals
    EXPECT_EQ(KeyStringHelper::GetNearestKey("Ch2_Door", rows, key, "Ch1"), "");
    EXPECT_EQ(KeyStringHelper::GetNearestKey("Ch1_Door", rows, key, "Ch1"), "Ch1_Door");
    const std::vector<const Row*> none;
    EXPECT_EQ(KeyStringHelper::GetNearestKey("x", none, [](const Row* r) { return r->key; }), "");
}

TEST(TimeHelperTest, SecondsAndTheLocalClock) {
    using Engine::DateTime;
    EXPECT_EQ(TimeHelper::TotalSeconds(DateTime(2024, 1, 1, 10, 0, 0), DateTime(2024, 1, 1, 9, 59, 58, 500)),
              -1.5);
    EXPECT_EQ(TimeHelper::TotalSeconds(DateTime(1), DateTime(2)), 1e-7);
    Engine::Clock::SetUtcNow(DateTime(2024, 1, 1, 13, 5, 9).AddTicks(1234567));
    EXPECT_EQ(TimeHelper::Now(), "01:05:09.1234");
    Engine::Clock::SetLocalOffset(Engine::TimeSpan(-2, 0, 0));
    EXPECT_EQ(TimeHelper::Now(), "11:05:09.1234");
    Engine::Clock::SetLocalOffset(Engine::TimeSpan());
    Engine::Clock::UseSystemTime();
}
