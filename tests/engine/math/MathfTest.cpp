/*
 * Checks the scalar math functions against tables of hand-computed inputs and results, mostly
 * looping over a local array and streaming the input into the failure message. The cases
 * concentrate on boundaries: negative times, angle ties, halves, NaN and infinities, empty lists
 * and the ends of the int range. The tests share only a constant and a small row type, so they can
 * run in any order. Exact comparison is used where the result must be precise, and a tolerance
 * where rounding is expected.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/math/Mathf.h"

namespace Mathf = Engine::Mathf;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Two arguments and a result for table rows. The rounding test uses b for the expected value
// instead and leaves the third column at 0.
struct Binary {
    float a, b, expected;
};

}  // namespace

TEST(MathfTest, ConstantsMatchTheEngine) {
    EXPECT_EQ(1.401298e-45f, Mathf::Epsilon);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PI, Mathf::Deg2Rad * 180.0f);
    EXPECT_FLOAT_EQ(57.29578f, Mathf::Rad2Deg);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeTimes) {
    // Repeat shifts the value by whole lengths into 0 up to but excluding the length: -7 with
    // length 5 becomes -7 + 10 = 3, and 5 with length 5 becomes 0.
    const Binary repeat[] = {{3, 2, 1}, {-1, 3, 2}, {-0.5f, 1, 0.5f}, {5, 5, 0}, {7.5f, 2.5f, 0}, {-7, 5, 3}};
    for (const auto& c : repeat) EXPECT_FLOAT_EQ(c.expected, Mathf::Repeat(c.a, c.b)) << c.a << " " << c.b;
    // PingPong folds with a period of twice the length. For length 2, time -3 is equivalent to 1,
    // and 2.5 has passed the top by 0.5, giving 1.5.
    const Binary pingPong[] = {{3, 2, 1}, {-1, 2, 1},      {4, 2, 0}, {1, 2, 1},
                               {5, 2, 1}, {2.5f, 2, 1.5f}, {-3, 2, 1}};
    for (const auto& c : pingPong)
        EXPECT_FLOAT_EQ(c.expected, Mathf::PingPong(c.a, c.b)) << c.a << " " << c.b;
}

TEST(MathfTest, AnglesTakeTheShortWay) {
    // The difference lies above -180 and up to +180, so an exact half turn comes out positive even
    // when the target is -180. For -720 to 30 the raw 750 loses two full turns and leaves 30.
    const Binary delta[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20},  {10, 350, -20},
                            {0, 180, 180}, {0, -180, 180}, {-720, 30, 30}, {0, 540, 180}};
    for (const auto& c : delta) EXPECT_FLOAT_EQ(c.expected, Mathf::DeltaAngle(c.a, c.b)) << c.a << " " << c.b;

    struct Ternary {
        float a, b, t, expected;
    };
    // The result is not wrapped: 350 -> 10 halfway is 360.
    const Ternary lerpAngle[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {-10, 10, 0.5f, 0},
                                 {0, 270, 0.5f, -45},  {0, 90, 2.0f, 90},  {0, 90, -1.0f, 0}};
    // The fraction is clamped to 0..1, so 2 stops at 90 and -1 stays at 0. From 0 to 270 the short
    // way is -90, hence -45 at the midpoint.
    for (const auto& c : lerpAngle)
        EXPECT_FLOAT_EQ(c.expected, Mathf::LerpAngle(c.a, c.b, c.t)) << c.a << " " << c.b;
    // The third column is the largest step in degrees: 350 moves up through 355 toward 10, and a
    // step of 100 stops at 90 rather than passing it.
    const Ternary moveAngle[] = {{350, 10, 5, 355}, {10, 350, 5, 5}, {0, 90, 100, 90}, {0, -90, 30, -30}};
    for (const auto& c : moveAngle) EXPECT_FLOAT_EQ(c.expected, Mathf::MoveTowardsAngle(c.a, c.b, c.t));
    // A negative step moves away from the target: 0 toward 10 by -3 gives -3.
    const Ternary move[] = {{0, 10, 3, 3}, {10, 0, 3, 7}, {0, 1, 3, 1}, {5, 5, 0, 5}, {0, 10, -3, -3}};
    for (const auto& c : move) EXPECT_FLOAT_EQ(c.expected, Mathf::MoveTowards(c.a, c.b, c.t));
}

TEST(MathfTest, RoundingGoesHalfToEven) {
    // Ties pick the even neighbour, so 1.5 and 2.5 both give 2. A negative zero from rounding -0.5
    // would still compare equal to 0.
    const Binary cases[] = {{0.5f, 0, 0},   {1.5f, 2, 0}, {2.5f, 2, 0},   {-0.5f, 0, 0}, {-1.5f, -2, 0},
                            {-2.5f, -2, 0}, {2.6f, 3, 0}, {-2.6f, -3, 0}, {3.49f, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.b, Mathf::Round(c.a)) << c.a;
        EXPECT_EQ(static_cast<int>(c.b), Mathf::RoundToInt(c.a)) << c.a;
    }
    EXPECT_EQ(-1, Mathf::FloorToInt(-0.5f));
    EXPECT_EQ(1, Mathf::FloorToInt(1.9f));
    EXPECT_EQ(0, Mathf::CeilToInt(-0.5f));
    EXPECT_EQ(2, Mathf::CeilToInt(1.1f));
}

TEST(MathfTest, IntConversionsClampInsteadOfOverflowing) {
    struct Case {
        float in;
        int expected;
    };
    // Converting an out-of-range float straight to int is undefined in C++, so these inputs need
    // explicit results: NaN gives 0 and the rest saturate. One table serves three functions
    // because its finite inputs are already whole numbers.
    const Case cases[] = {{kNaN, 0},
                          {Mathf::Infinity, INT_MAX},
                          {Mathf::NegativeInfinity, INT_MIN},
                          {3e9f, INT_MAX},
                          {-3e9f, INT_MIN},
                          {2147483520.0f, 2147483520},  // the largest float below 2^31
                          {-2147483648.0f, INT_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Mathf::RoundToInt(c.in)) << c.in;
        EXPECT_EQ(c.expected, Mathf::FloorToInt(c.in)) << c.in;
        EXPECT_EQ(c.expected, Mathf::CeilToInt(c.in)) << c.in;
    }
}

TEST(MathfTest, ApproximatelyIsRelativeWithADenormalFloor) {
    struct Case {
        float a, b;
        bool expected;
    };
    // At one million a gap of 0.5 passes and 2 fails, while at 1 a gap of 0.00001 already fails.
    // Next to zero a relative tolerance shrinks to nothing, so only the denormal floor lets 1e-45
    // match 0.
    const Case cases[] = {
        {1, 1 + 1e-7f, true},        {1, 1.00001f, false},      {0, 1e-45f, true}, {0, 1e-40f, false},
        {1000000, 1000000.5f, true}, {1000000, 1000002, false}, {-1, 1, false},    {0, 0, true}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, Mathf::Approximately(c.a, c.b)) << c.a << " " << c.b;
}

TEST(MathfTest, ScalarHelpers) {
    EXPECT_EQ(1.0f, Mathf::Sign(0.0f));
    // Negative zero compares equal to zero, so it counts as non-negative here.
    EXPECT_EQ(1.0f, Mathf::Sign(-0.0f));
    EXPECT_EQ(-1.0f, Mathf::Sign(-2.0f));

    // Mixed float and int literals pick the float overload; all ints stay int.
    static_assert(std::is_same_v<float, decltype(Mathf::Clamp(0.5f, 0, 1))>);
    static_assert(std::is_same_v<int, decltype(Mathf::Clamp(5, 0, 3))>);
    // This also requires Clamp to be usable in constant expressions; otherwise the test would not
    // compile.
    static_assert(Mathf::Clamp(5, 0, 3) == 3);
    EXPECT_EQ(0.5f, Mathf::Clamp(0.5f, 0, 1));
    EXPECT_EQ(1.0f, Mathf::Clamp01(7.0f));
    EXPECT_EQ(7, Mathf::Abs(-7));
    EXPECT_EQ(2.5f, Mathf::Abs(-2.5f));

    EXPECT_EQ(1.0f, Mathf::Min({3.0f, 1.0f, 2.0f}));
    EXPECT_EQ(3, Mathf::Max({3, 1, 2}));
    const std::vector<float> values{4.0f, -1.0f, 9.0f};
    EXPECT_EQ(-1.0f, Mathf::Min(values));
    EXPECT_EQ(9.0f, Mathf::Max(values));
    // An empty list yields 0. Its type is spelled out because empty braces have no element to
    // deduce it from.
    EXPECT_EQ(0.0f, Mathf::Max(std::initializer_list<float>{}));

    EXPECT_EQ(10.0f, Mathf::Lerp(0, 10, 1.5f));
    EXPECT_EQ(15.0f, Mathf::LerpUnclamped(0, 10, 1.5f));
    // Columns are start, end, value and expected fraction. 25 lies past 20 and clamps to 1, equal
    // ends give 0 instead of dividing by zero, and a descending range works too.
    const float inverse[][4] = {{10, 20, 15, 0.5f}, {10, 20, 25, 1}, {10, 10, 5, 0}, {20, 10, 15, 0.5f}};
    for (const auto& c : inverse) EXPECT_FLOAT_EQ(c[3], Mathf::InverseLerp(c[0], c[1], c[2]));
    EXPECT_FLOAT_EQ(0.5f, Mathf::SmoothStep(0, 1, 0.5f));
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(1.5625f, Mathf::SmoothStep(0, 10, 0.25f));

    EXPECT_FLOAT_EQ(3.0f, Mathf::Log(8, 2));
    EXPECT_FLOAT_EQ(3.0f, Mathf::Log10(1000));
    EXPECT_FLOAT_EQ(8.0f, Mathf::Pow(2, 3));
    EXPECT_FLOAT_EQ(0.0625f, Mathf::Gamma(0.25f, 1, 2));
    // The power applies to the magnitude and the sign is put back. Below, 2 exceeds the maximum of
    // 1 and passes through unchanged.
    EXPECT_FLOAT_EQ(-0.25f, Mathf::Gamma(-0.5f, 1, 2));
    EXPECT_FLOAT_EQ(2.0f, Mathf::Gamma(2, 1, 2));
}

TEST(MathfTest, PowersOfTwo) {
    // Zero and negatives give 0. Above 2^30 the result stays at 2^30, since 2^31 does not fit in
    // an int.
    const int next[][2] = {{0, 0}, {1, 1}, {7, 8}, {8, 8}, {139, 256}, {-5, 0}, {(1 << 30) + 1, 1 << 30}};
    for (const auto& c : next) EXPECT_EQ(c[1], Mathf::NextPowerOfTwo(c[0])) << c[0];
    // Midpoints go up: 3 lies between 2 and 4 and gives 4, and 6 gives 8.
    const int closest[][2] = {{7, 8}, {19, 16}, {3, 4}, {6, 8}, {5, 4}, {0, 0}, {1, 1}, {INT_MAX, 1 << 30}};
    for (const auto& c : closest) EXPECT_EQ(c[1], Mathf::ClosestPowerOfTwo(c[0])) << c[0];
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(32));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(7));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    // INT_MIN has a single bit set, so a bit test alone would accept it; the sign has to be
    // considered as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(INT_MIN));
}

TEST(MathfTest, SrgbCurves) {
    EXPECT_NEAR(0.214041f, Mathf::GammaToLinearSpace(0.5f), 1e-6f);
    EXPECT_NEAR(0.735357f, Mathf::LinearToGammaSpace(0.5f), 1e-6f);
    // Dark values use the straight segment of the sRGB curve, a division by 12.92, rather than the
    // power.
    EXPECT_FLOAT_EQ(0.02f / 12.92f, Mathf::GammaToLinearSpace(0.02f));
    EXPECT_EQ(0.0f, Mathf::LinearToGammaSpace(-1.0f));
    for (float v : {0.001f, 0.1f, 0.5f, 0.9f, 1.0f, 2.0f})
        EXPECT_NEAR(v, Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), 1e-5f) << v;
}

TEST(MathfTest, SmoothDampStepsAndNeverOvershoots) {
    // Velocity is passed by reference, read and updated by each call. It carries the motion
    // between steps, so it is reset before each unrelated move.
    float velocity = 0;
    EXPECT_NEAR(0.017264f, Mathf::SmoothDamp(0, 1, velocity, 1, Mathf::Infinity, 0.1f), 1e-6f);
    EXPECT_NEAR(0.327579f, velocity, 1e-6f);

    // The speed limit caps the distance taken into account: far away moves like one unit away.
    velocity = 0;
    // Speed limit 1 times smoothing time 1 caps the distance at 1, giving the same step as the
    // first case.
    EXPECT_NEAR(0.017264f, Mathf::SmoothDamp(0, 100, velocity, 1, 1, 0.1f), 1e-6f);

    float current = 0;
    velocity = 5;  // already rushing toward the target
    // 200 steps of 0.05 cover 10 time units, over 30 smoothing times, which is enough to settle.
    // The assertion inside the loop stops at the first overshoot.
    for (int i = 0; i < 200; ++i) {
        current = Mathf::SmoothDamp(current, 1, velocity, 0.3f, Mathf::Infinity, 0.05f);
        ASSERT_LE(current, 1.0f);
    }
    EXPECT_FLOAT_EQ(1.0f, current);

    // At the target with a zero time step the spring rests instead of producing NaN.
    velocity = 0;
    EXPECT_EQ(2.0f, Mathf::SmoothDamp(2, 2, velocity, 0.02f, Mathf::Infinity, 0));
    EXPECT_EQ(0.0f, velocity);
}
