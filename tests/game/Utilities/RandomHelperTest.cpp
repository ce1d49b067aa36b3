#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "game/Utilities/RandomHelper.h"

using namespace Tarn::Utilities;

TEST(TarnRandomHelperTest, ShuffleIsAPermutationAndLeavesTinyArraysAlone) {
    std::vector<int> empty;
    RandomHelper::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::array<int, 1> one = {7};
    RandomHelper::Shuffle(one);
    EXPECT_EQ(one[0], 7);

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> v = {1, 2, 3};
        RandomHelper::Shuffle(v);
        ++orders[v];
    }
    // Fisher-Yates reaches all six orders about equally often.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);
}
