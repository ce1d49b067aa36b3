/*
 * Tests the random helpers partly by exact results and partly by statistics over many draws. Every
 * test starts from the same seed, so even the statistical checks give the same outcome on each
 * run. Edge cases cover reversed and extreme bounds, empty input and zero weights, along with
 * counts outside the allowed range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <list>
#include <numeric>

#include "engine/app/Screen.h"
#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "framework/Utilities/RandomHelper.h"

namespace RH = Basalt::RandomHelper;

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override { RH::SetRandomSeed(20240315); }
    // Takes the list by value, so sorting leaves the caller's order alone. Comparing with 0..n-1
    // also catches missing, repeated or surplus elements.
    static bool IsPermutation(std::vector<int> v, int n) {
        std::sort(v.begin(), v.end());
        std::vector<int> iota(static_cast<size_t>(n));
        std::iota(iota.begin(), iota.end(), 0);
        return v == iota;
    }
};

TEST_F(RandomHelperTest, NumberRanges) {
    // The upper bound is exclusive, and reversed bounds are swapped first: 7 and 3 give 3 to 6.
    // Equal bounds give that number. The last row spans more than an int can hold as a difference.
    struct Case {
        int a, b, min, max;
    } cases[] = {
        {5, 5, 5, 5}, {7, 3, 3, 6}, {0, 1, 0, 0}, {-4, -1, -4, -2}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX - 1}};
    for (const auto& c : cases) {
        for (int i = 0; i < 500; ++i) {
            int v = RH::Number(c.a, c.b);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            ASSERT_EQ(RH::Next(c.a, c.a), c.a);
        }
    }
    for (int i = 0; i < 200; ++i) {
        int two = RH::Number(2);
        ASSERT_TRUE(two == 0 || two == 1);
        ASSERT_EQ(RH::Number(1), 0);
    }
}

TEST_F(RandomHelperTest, SeedRepeatsTheSequence) {
    RH::SetRandomSeed(77);
    EXPECT_EQ(RH::RandomSeed(), 77);
    // Asks for ten numbers from 3 to 999.
    std::vector<int> first = RH::List(3, 1000, 10);
    RH::SetRandomSeed(77);
    EXPECT_EQ(RH::List(3, 1000, 10), first);
}

TEST_F(RandomHelperTest, Lists) {
    EXPECT_TRUE(RH::List(0).empty());
    EXPECT_TRUE(RH::List(-3).empty());
    EXPECT_TRUE(IsPermutation(RH::List(10), 10));
    // Reversed bounds draw from the same range, here 1 and 2, but return the list in descending
    // order. Four numbers from two values must contain repeats.
    auto descending = RH::List(3, 1, 4);
    ASSERT_EQ(descending.size(), 4u);
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    for (int v : descending) EXPECT_TRUE(v == 1 || v == 2);
    auto ascending = RH::List(1, 100, 6);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    const std::vector<int> source = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto shuffled = RH::List(source);
    EXPECT_TRUE(IsPermutation(shuffled, 10));
    // A shuffle could in principle return the original order, with a chance of one in 10!; the
    // fixed seed settles the outcome.
    EXPECT_NE(shuffled, source);
    EXPECT_EQ(source, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RandomHelperTest, Picks) {
    // An empty list gives the element type's default value instead of an error.
    EXPECT_EQ(RH::Pick(std::vector<int>{}), 0);
    EXPECT_EQ(RH::Pick(std::vector<const char*>{}), nullptr);
    const std::list<std::string> names = {"a", "b", "c"};  // a plain sequence, not indexable
    for (int i = 0; i < 50; ++i) {
        auto picked = RH::Pick(names);
        ASSERT_TRUE(picked == "a" || picked == "b" || picked == "c");
    }
    std::vector<int> pad = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_TRUE(RH::Pick(pad, 0).empty());
    EXPECT_TRUE(IsPermutation(pad, 10));
    EXPECT_NE(pad, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));  // shuffled all the same
    // Shuffles the caller's list in place and returns its first three elements, hence the
    // comparison with the list as it stands afterwards.
    auto three = RH::Pick(pad, 3);
    EXPECT_EQ(three, std::vector<int>(pad.begin(), pad.begin() + 3));
    // A count above the size is cut down to the ten elements there are.
    EXPECT_EQ(RH::Pick(pad, 99).size(), 10u);
}

TEST_F(RandomHelperTest, WeightedOrder) {
    for (int i = 0; i < 100; ++i) {
        // An index of weight 0 comes after those with a positive weight; when all weights are 0
        // the indexes keep their order.
        ASSERT_EQ(RH::IndexesFromWeightList({0, 5}, 2), (std::vector<int>{1, 0}));
        ASSERT_EQ(RH::IndexesFromWeightList({0, 0, 0}, 3), (std::vector<int>{0, 1, 2}));
    }
    int firstIsZero = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; ++i) firstIsZero += RH::IndexesFromWeightList({1, 1}, 2)[0] == 0;
    // The standard deviation of this share is about 0.008 over 4000 trials, so the tolerance
    // leaves ample room.
    EXPECT_NEAR(firstIsZero / static_cast<double>(trials), 0.5, 0.05);
    int heavy = 0;
    // Index 1 has weight 3 of a total of 4 and should lead in three quarters of the trials.
    for (int i = 0; i < trials; ++i) heavy += RH::IndexesFromWeightList({1, 3, 0}, 3)[0] == 1;
    EXPECT_NEAR(heavy / static_cast<double>(trials), 0.75, 0.05);
    EXPECT_TRUE(RH::IndexesFromWeightList({}, 0).empty());
    auto huge = RH::IndexesFromWeightList({INT_MAX, INT_MAX, 0}, 3);  // a sum past the int range
    EXPECT_EQ(huge[2], 2);
    // The two limits fail differently: a negative count is a bad argument, while asking for more
    // indexes than there are weights is out of range.
    EXPECT_THROW(RH::IndexesFromWeightList({1}, -1), Engine::ArgumentException);
    EXPECT_THROW(RH::IndexesFromWeightList({1}, 2), Engine::ArgumentOutOfRangeException);
}

TEST_F(RandomHelperTest, GaussianContract) {
    const int n = 20000;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < n; ++i) {
        int v = RH::GaussianNumber(0, 10);
        sum += v;
        sumSq += static_cast<double>(v) * v;
        ASSERT_EQ(RH::GaussianNumber(0, 1), 0);  // sigma 0
    }
    const double mean = sum / n;
    // Mean 5 and sigma 1 before truncation toward zero, which moves the mean down by a half.
    EXPECT_NEAR(mean, 4.5, 0.1);
    // Dropping the fraction adds a variance of about 1/12 to the original 1, and the square root
    // of 1.083 is 1.04.
    EXPECT_NEAR(std::sqrt(sumSq / n - mean * mean), 1.04, 0.1);
    for (int i = 0; i < 1000; ++i) {
        int extreme = RH::GaussianNumber(INT_MIN, INT_MAX);
        (void)extreme;  // defined for any draw; the sanitizer build checks the conversions
        // The sum of these bounds is past the int range, so a midpoint computed in int would
        // overflow. Results must stay close to the top of the range.
        int shifted = RH::GaussianNumber(INT_MAX - 6, INT_MAX);
        ASSERT_GE(shifted, INT_MAX - 30);
    }
}

TEST_F(RandomHelperTest, GaussianRedrawsAZeroDraw) {
    // This generator state makes the next unit draw exactly 0.
    const Engine::Random::State zeroNext{0, 1, 2, 0};
    Engine::Random::SetState(zeroNext);
    // Confirms that the state does yield 0, but uses that draw up, so the state is set again
    // before the real call.
    ASSERT_EQ(Engine::Random::value(), 0.0f);
    Engine::Random::SetState(zeroNext);
    int v = RH::GaussianNumber(0, 30);
    // The limits lie far outside 0 to 30 on purpose: they only show that the zero draw did not
    // produce an extreme number.
    EXPECT_GE(v, -50);
    EXPECT_LE(v, 80);
}

TEST_F(RandomHelperTest, LettersBoolsAndFloats) {
    EXPECT_EQ(RH::String(0, false), "");
    std::string upper = RH::String(200, false), lower = RH::String(200, true);
    EXPECT_EQ(upper.size(), 200u);
    EXPECT_TRUE(std::all_of(upper.begin(), upper.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    EXPECT_TRUE(std::all_of(lower.begin(), lower.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    // Shows that the last letter of the alphabet can be drawn; an upper bound one too low would
    // leave it out.
    EXPECT_NE(upper.find('Z'), std::string::npos);
    EXPECT_THROW(RH::String(-1, false), Engine::ArgumentException);
    int trues = 0;
    for (int i = 0; i < 2000; ++i) {
        trues += RH::Bool();
        float f = RH::Float(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_NEAR(trues / 2000.0, 0.5, 0.05);
}

TEST_F(RandomHelperTest, VectorsAndOffScreenPositions) {
    for (int i = 0; i < 500; ++i) {
        // Each component lies between minus and plus its argument, so a 0 keeps that axis at 0.
        auto v = RH::Vector3(1, 2, 0);
        ASSERT_LE(std::fabs(v.x), 1.0f);
        ASSERT_LE(std::fabs(v.y), 2.0f);
        ASSERT_EQ(v.z, 0.0f);
        // This overload draws each component between two corners; z has equal bounds and stays at
        // 1.
        auto b = RH::Vector3(Engine::Vector3(1, 1, 1), Engine::Vector3(2, 3, 1));
        ASSERT_TRUE(b.x >= 1 && b.x <= 2 && b.y >= 1 && b.y <= 3 && b.z == 1);
    }
    Engine::Screen::SetResolution(100, 50);
    int onVertical = 0;
    for (int i = 0; i < 2000; ++i) {
        // The limits come from the screen size plus margin, doubled: (100 + 10) * 2 = 220 and (50
        // + 0) * 2 = 100.
        auto p = RH::OutScreenPosition(10, 0, 2);  // W = 220, H = 100
        ASSERT_EQ(p.z, 0.0f);
        // One coordinate sits exactly on a limit while the other ranges freely, so points lie on
        // the edge of the rectangle and not somewhere beyond it.
        const bool vertical = std::fabs(p.x) == 220.0f && std::fabs(p.y) <= 100.0f;
        const bool horizontal = std::fabs(p.y) == 100.0f && std::fabs(p.x) <= 220.0f;
        ASSERT_TRUE(vertical || horizontal) << p.x << "," << p.y;
        onVertical += vertical;
    }
    EXPECT_NEAR(onVertical / 2000.0, 0.5, 0.05);
}
