/*
 * Checks the static random generator: integer ranges leave out their second bound, float ranges
 * keep both, a seed fixes the sequence, and a saved state replays it. The generator's state is
 * shared by all draws, so each test seeds it with InitState first and does not depend on the order
 * in which tests run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

using namespace Engine;

TEST(RandomTest, RangeSemantics) {
    Random::InitState(42);
    // min and max are the expected results, both inclusive. lo can be drawn and hi cannot, in
    // either direction: 7,3 gives 4 to 7. Equal bounds give that bound.
    struct Case {
        int lo, hi, min, max;
    } cases[] = {
        {5, 5, 5, 5},
        {0, 1, 0, 0},
        {0, 2, 0, 1},
        {-3, 3, -3, 2},
        {7, 3, 4, 7},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.min) << c.lo << "," << c.hi;
            ASSERT_LE(v, c.max) << c.lo << "," << c.hi;
            seen.insert(v);
        }
        // The subtraction is widened because the full int span would overflow an int. Only narrow
        // ranges must show every value: -3,3 has six, which 2000 draws are ample to hit.
        if (c.max - static_cast<long long>(c.min) < 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1)) << c.lo << "," << c.hi;
        }
    }
}

TEST(RandomTest, FloatDrawsStayInsideTheClosedRange) {
    Random::InitState(7);
    for (int i = 0; i < 5000; ++i) {
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        float f = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
        float r = Random::Range(3.0f, 1.0f);  // reversed bounds: still between them
        ASSERT_GE(r, 1.0f);
        ASSERT_LE(r, 3.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 1000)));
        return v;
    };
    Random::InitState(123);
    auto a = draw();
    Random::InitState(123);
    EXPECT_EQ(draw(), a);
    Random::InitState(124);
    EXPECT_NE(draw(), a);
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
    Random::InitState(99);
    // One draw moves the state past the seed's start, so the restore is checked in mid-sequence.
    Random::Range(0, 10);
    auto saved = Random::state();
    int next = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1 << 30), next);
}
