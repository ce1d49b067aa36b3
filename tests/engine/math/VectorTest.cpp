/*
 * Exercises the two-, three- and four-component vectors with small inputs whose results can be
 * worked out by hand. The tests share no state and can run in any order. Whole vectors are
 * compared through their own tolerant equality, so a match means "within about 1e-5" and not bit
 * for bit, while most lengths, dot products and angles go through gtest's float checks.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::IndexOutOfRangeException;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// The tolerance applies to the length of the difference, not to each component. In the last check
// only w differs, by 2e-5, which shows that w takes part too.
TEST(VectorTest, EqualityToleratesDifferencesBelowOneHundredThousandth) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.000011f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000006f, 2.000006f));  // length of the difference ~8.5e-6
    EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 0.00002f));
}

// Had the tiny inputs been scaled up they would come back as (1, 0, 0), far from zero. Longer
// input is divided by its length: (2, 2, 2, 2) has length 4, so each component becomes 0.5.
TEST(VectorTest, NormalizeLeavesTinyVectorsAtZero) {
    EXPECT_EQ(Vector3(0.6f, 0.8f, 0), Vector3(3, 4, 0).normalized());
    EXPECT_EQ(Vector3::zero(), Vector3(0.000005f, 0, 0).normalized());
    EXPECT_EQ(Vector2(0, 1), Vector2(0, 0.5f).normalized());
    EXPECT_EQ(Vector2::zero(), Vector2(0.000001f, 0).normalized());
    EXPECT_EQ(Vector4(0.5f, 0.5f, 0.5f, 0.5f), Vector4(2, 2, 2, 2).normalized());
    Vector3 v(0, -7, 0);
    // This form changes v in place, whereas normalized() hands back its result, so v itself is
    // compared afterwards.
    v.Normalize();
    EXPECT_EQ(Vector3::down(), v);
    EXPECT_FLOAT_EQ(5.0f, Vector3(3, 4, 0).magnitude());
    EXPECT_FLOAT_EQ(25.0f, Vector3(3, 4, 0).sqrMagnitude());
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    // Holds only while Cross, the axis functions and operator== can all run at compile time;
    // losing constexpr on one of them breaks the build here.
    static_assert(Vector3::Cross(Vector3::up(), Vector3::forward()) == Vector3::right());
    EXPECT_EQ(Vector3::right(), Vector3::Cross(Vector3::up(), Vector3::forward()));
    EXPECT_EQ(Vector3::forward(), Vector3::Cross(Vector3::right(), Vector3::up()));
    EXPECT_EQ(Vector3::up(), Vector3::Cross(Vector3::forward(), Vector3::right()));
    EXPECT_FLOAT_EQ(32.0f, Vector3::Dot({1, 2, 3}, {4, 5, 6}));
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    // The axis settles the sign: about up, forward to right is positive and forward to left
    // negative. Opposite vectors have a zero cross product and so no side, and are expected at
    // +180. A zero vector gives 0, not NaN.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
        {Vector3::right(), Vector3::right() * 2, Vector3::up(), 0, 0},
        {Vector3::right(), Vector3::left(), Vector3::up(), 180, 180},
        {Vector3::forward(), Vector3(1, 0, 1), Vector3::up(), 45, 45},
        {Vector3::zero(), Vector3::up(), Vector3::up(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.angle, Vector3::Angle(c.from, c.to), 1e-4f);
        EXPECT_NEAR(c.signedAngle, Vector3::SignedAngle(c.from, c.to, c.axis), 1e-4f);
    }
    // In two dimensions no axis is passed; counterclockwise is positive.
    EXPECT_NEAR(90.0f, Vector2::SignedAngle(Vector2::right(), Vector2::up()), 1e-4f);
    EXPECT_NEAR(-90.0f, Vector2::SignedAngle(Vector2::up(), Vector2::right()), 1e-4f);
    EXPECT_NEAR(135.0f, Vector2::Angle(Vector2(1, 0), Vector2(-1, 1)), 1e-4f);
}

TEST(VectorTest, MovementAndProjectionHelpers) {
    // A step longer than the remaining distance stops on the target: 20 allowed with 10 to go ends
    // at 10.
    EXPECT_EQ(Vector3(3, 0, 0), Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3));
    EXPECT_EQ(Vector3(10, 0, 0), Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 20));
    EXPECT_EQ(Vector2(0, 4), Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4));
    EXPECT_EQ(Vector3(1.5f, 2, 0), Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f));
    EXPECT_EQ(Vector3(1, 0, 0), Vector3::ClampMagnitude(Vector3(1, 0, 0), 2));
    // Dot 2 over squared length 4 gives 0.5, and 0.5 * (2, 0, 0) is (1, 0, 0), so the target's
    // length cancels out. With a zero vector there is nothing to divide by: Project gives zero,
    // ProjectOnPlane its input.
    EXPECT_EQ(Vector3(1, 0, 0), Vector3::Project(Vector3(1, 1, 0), Vector3(2, 0, 0)));
    EXPECT_EQ(Vector3::zero(), Vector3::Project(Vector3(1, 1, 0), Vector3::zero()));
    EXPECT_EQ(Vector3(1, 0, 0), Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::up()));
    EXPECT_EQ(Vector3(1, 1, 0), Vector3::ProjectOnPlane(Vector3(1, 1, 0), Vector3::zero()));
    EXPECT_EQ(Vector3(1, 1, 0), Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()));
    EXPECT_EQ(Vector2(-1, 1), Vector2::Reflect(Vector2(1, 1), Vector2::left()));
    EXPECT_EQ(Vector3(5, 10, 15), Vector3::Lerp(Vector3::zero(), Vector3(10, 20, 30), 0.5f));
    // Lerp holds the fraction to 1 at most; LerpUnclamped goes on past the end, to three times the
    // target here.
    EXPECT_EQ(Vector3(10, 20, 30), Vector3::Lerp(Vector3::zero(), Vector3(10, 20, 30), 3));
    EXPECT_EQ(Vector3(30, 60, 90), Vector3::LerpUnclamped(Vector3::zero(), Vector3(10, 20, 30), 3));
    EXPECT_EQ(Vector3(2, 6, 12), Vector3::Scale({1, 2, 3}, {2, 3, 4}));
    EXPECT_EQ(Vector3(1, 2, 1), Vector3::Min({1, 5, 3}, {4, 2, 1}));
    EXPECT_EQ(Vector3(4, 5, 3), Vector3::Max({1, 5, 3}, {4, 2, 1}));
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({1, 1, 1}, {4, 5, 1}));
    EXPECT_EQ(Vector2(3, 8), Vector2(1, 2) * Vector2(3, 4));
    EXPECT_EQ(Vector2(-2, 1), Vector2::Perpendicular(Vector2(1, 2)));
    EXPECT_EQ(Vector4(0.5f, 0, 0, 0.5f), Vector4::Project({1, 0, 0, 0}, {1, 0, 0, 1}));
}

TEST(VectorTest, SmoothDampCapsTheStepLengthNotEachComponent) {
    Vector3 velocity;
    // The target is about 141 away, but the speed limit of 1 over a smoothing time of 1 shortens
    // that to 1 before the step is taken. Capping x and y separately would give a step about 1.41
    // times as long.
    Vector3 step = Vector3::SmoothDamp(Vector3::zero(), Vector3(100, 100, 0), velocity, 1, 1, 0.1f);
    EXPECT_NEAR(0.017264f, step.magnitude(), 1e-5f);
    EXPECT_NEAR(step.x, step.y, 1e-6f);

    Vector2 current(0, 0), velocity2(0, 0);
    for (int i = 0; i < 300; ++i) {
        current = Vector2::SmoothDamp(current, Vector2(3, -4), velocity2, 0.02f, Engine::Mathf::Infinity,
                                      1 / 60.0f);
        // The target (3, -4) lies 5 from the start, so a greater distance at any frame means an
        // overshoot. The last frame alone would not show it.
        ASSERT_LE(Vector2::Distance(Vector2(0, 0), current), 5.0f + 1e-5f);
    }
    EXPECT_EQ(Vector2(3, -4), current);
}

TEST(VectorTest, ConversionsIndexingAndText) {
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(Vector3(1, 2, 0), fromTwo);
    Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(Vector2(1, 2), fromThree);
    Vector4 fromThreeW = Vector3(1, 2, 3);
    EXPECT_EQ(Vector4(1, 2, 3, 0), fromThreeW);
    Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(Vector3(1, 2, 3), fromFour);

    Vector3 v(1, 2, 3);
    v[1] = 7;
    EXPECT_EQ(7.0f, v.y);
    const Vector3 c = v;
    EXPECT_EQ(3.0f, c[2]);
    // The first index past the end and a negative one both have to throw; the cast to void marks
    // the result as deliberately unused.
    EXPECT_THROW(static_cast<void>(v[3]), IndexOutOfRangeException);
    EXPECT_THROW(static_cast<void>(c[-1]), IndexOutOfRangeException);
    EXPECT_THROW(static_cast<void>(Vector2()[2]), IndexOutOfRangeException);
    EXPECT_THROW(static_cast<void>(Vector4()[4]), IndexOutOfRangeException);

    EXPECT_EQ("(1.00, 2.50, -3.00)", Vector3(1, 2.5f, -3).ToString());
    EXPECT_EQ("(0.12, 0.00)", Vector2(0.123f, 0).ToString());
}
