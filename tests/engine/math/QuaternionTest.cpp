/*
 * Checks rotations mainly by what they do to vectors, because different angles and opposite signs
 * can describe the same turn. The first tests fix the handedness, the Euler order and the order of
 * multiplication; the later ones use Euler as their reference for angle extraction, look rotations
 * and interpolation. A failure in the early tests can therefore cause failures further down.
 * Degenerate inputs such as zero vectors and gimbal lock have defined results and are covered next
 * to the ordinary cases.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathPrinters.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Same rotation (q and -q included), within a hundredth of a degree.
::testing::AssertionResult SameRotation(Quaternion expected, Quaternion actual) {
    // Angle treats q and -q as equal, which the == operator does not, so this comparison suits
    // results whose sign is arbitrary.
    float angle = Quaternion::Angle(expected, actual);
    if (angle < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: " << ::testing::PrintToString(expected) << " vs "
           << ::testing::PrintToString(actual);
}

// Builds the Euler rotation from three single-axis turns as an independent reference. The
// rightmost factor acts first, so the order is z, then x, then y.
Quaternion AxisZXY(Vector3 euler) {
    return Quaternion::AngleAxis(euler.y, Vector3::up()) * Quaternion::AngleAxis(euler.x, Vector3::right()) *
           Quaternion::AngleAxis(euler.z, Vector3::forward());
}

}  // namespace

TEST(QuaternionTest, SingleAxisRotationsInTheLeftHandedFrame) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Each row gives the angles, a vector and where it must land. Together the quarter turns fix
    // the sign of every axis: positive x tips forward down, positive y swings forward to the
    // right, and positive z lifts right to up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.out, Quaternion::Euler(c.euler) * c.in) << c.euler.ToString();
    EXPECT_EQ(Quaternion::identity(), Quaternion::Euler(0, 0, 0));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 angles[] = {{30, 40, 50}, {-20, 135, 80}, {90, 45, 10}, {170, -60, 300}, {0, 0, 0}};
    for (const auto& e : angles) EXPECT_TRUE(SameRotation(AxisZXY(e), Quaternion::Euler(e))) << e.ToString();
    // Z turns right to up, X then turns up to forward; Y comes last and does nothing here.
    EXPECT_EQ(Vector3::forward(), Quaternion::Euler(90, 0, 90) * Vector3::right());
    // X turns forward to down, and the turn about y then leaves down where it is.
    EXPECT_EQ(Vector3::down(), Quaternion::Euler(90, 90, 0) * Vector3::forward());
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    Quaternion roll = Quaternion::AngleAxis(90, Vector3::forward());
    // Roll takes right to up, which yaw about up does not move. In the swapped product yaw takes
    // right to back, which roll about forward does not move.
    EXPECT_EQ(Vector3::up(), (yaw * roll) * Vector3::right());
    EXPECT_EQ(Vector3::back(), (roll * yaw) * Vector3::right());
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Quaternion::identity(), q * Quaternion::Inverse(q));
    EXPECT_EQ(Vector3::forward(), Quaternion::Inverse(yaw) * Vector3::right());
}

TEST(QuaternionTest, EulerAnglesInvertEulerWithinZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // Negative inputs come back 360 higher, so -60, -30 and -170 become 300, 330 and 190. The 89.9
    // row sits just short of gimbal lock and must still keep y and z apart.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},       {{80, 200, 350}, {80, 200, 350}},
        {{300, 45, 10}, {300, 45, 10}},     {{-60, -30, -170}, {300, 330, 190}},
        {{0, 720, -360}, {0, 0, 0}},        {{100, 0, 0}, {80, 180, 180}},  // x past 90 flips y and z instead
        {{89.9f, 30, 20}, {89.9f, 30, 20}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.expected[i], e[i], 0.01f) << c.in.ToString() << " axis " << i;
    }

    // The sweep includes x = -90 and 90, so it also passes through gimbal lock.
    for (float x = -180; x <= 180; x += 45)
        for (float y = -180; y <= 180; y += 60)
            for (float z = -180; z <= 180; z += 75) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    // The upper bound is strict: adding 360 to a tiny negative angle can round to
                    // exactly 360 in float, which would break the range.
                    EXPECT_LT(e[i], 360.0f);
                }
                // Extracted pitch stays within 90 degrees of level, which in this range means
                // 0..90 or 270..360.
                EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
                // Rotations are compared rather than angles, as the extracted triple may differ
                // from the input while describing the same turn.
                EXPECT_TRUE(SameRotation(q, Quaternion::Euler(e))) << x << " " << y << " " << z;
            }
    EXPECT_EQ(Vector3::zero(), Quaternion().eulerAngles());
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockPutTheTurnInY) {
    struct Case {
        Vector3 in, expected;
    };
    // With x at 90 or 270 the y and z turns share one axis, so only their combination can be
    // recovered. It is reported in y with z at 0: 30 - 20 = 10 looking down, 30 + 20 = 50 looking
    // up.
    const Case cases[] = {
        {{90, 30, 20}, {90, 10, 0}},    // y and z turn against each other: y - z
        {{-90, 30, 20}, {270, 50, 0}},  // and with each other: y + z
        {{90, 0, 0}, {90, 0, 0}},
        {{270, 0, 45}, {270, 45, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.expected[i], e[i], 0.01f) << c.in.ToString() << " axis " << i;
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(e)));
    }
}

TEST(QuaternionTest, LookRotation) {
    struct Case {
        Vector3 forward, up, euler;
    };
    // Forward and up need not be unit length or positive turns: (0, 5, 5) looks up, which is a
    // pitch of -45. With right as the up direction, the roll is 270 because a positive quarter
    // turn takes up to left.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3(1, 0, 1), Vector3::up(), {0, 45, 0}},
        {Vector3::down(), Vector3::forward(), {90, 0, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, 270}},
        {Vector3(0, 5, 5), Vector3::up(), {-45, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler), Quaternion::LookRotation(c.forward, c.up)))
            << c.forward.ToString();

    // An up not square to forward still gives an orthonormal frame with up in the forward/up plane.
    Vector3 forward(1, 2, 3);
    Vector3 upwards(0, 1, 0.2f);
    Quaternion q = Quaternion::LookRotation(forward, upwards);
    EXPECT_EQ(forward.normalized(), q * Vector3::forward());
    // The right axis is perpendicular to the requested up, so the result has no roll relative to
    // it. The next check rules out the upside-down solution, which would meet this condition too.
    EXPECT_NEAR(0.0f, Vector3::Dot(q * Vector3::right(), upwards), 1e-5f);
    EXPECT_GT(Vector3::Dot(q * Vector3::up(), upwards), 0.0f);

    // Forward along up: still looks that way.
    EXPECT_EQ(Vector3::up(), Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward());

    // The capture has to exist before the call so that the message is recorded. A zero direction
    // logs and returns the identity.
    Engine::LogCapture log;
    EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));
    EXPECT_TRUE(log.Contains("Look rotation viewing vector is zero"));
}

TEST(QuaternionTest, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors are the hard rows: their cross product is zero, so it gives no axis, and
    // any perpendicular one would do. The loop therefore checks where the vector lands and how far
    // it turns, not the axis.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},   {Vector3::up(), Vector3::forward() * 3},
        {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)}, {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},      {Vector3(1, 1, 1), Vector3(-1, -1, -1)},
        {Vector3::up(), Vector3::up()},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Both sides are normalised because a rotation cannot change length, as in the row whose
        // target is forward * 3.
        EXPECT_EQ(c.to.normalized(), q * c.from.normalized())
            << c.from.ToString() << " -> " << c.to.ToString();
        // The turn must equal the angle between the vectors, which rules out an added twist about
        // the target.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Quaternion::Angle(Quaternion::identity(), q), 0.01f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 90, 0),
                             Quaternion::FromToRotation(Vector3::forward(), Vector3::right())));
    EXPECT_EQ(Quaternion::identity(), Quaternion::FromToRotation(Vector3::zero(), Vector3::up()));
}

TEST(QuaternionTest, InterpolationTakesTheShortArc) {
    Quaternion a = Quaternion::identity();
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, quarter, 0.5f)));
    // At the halfway point Lerp and Slerp agree by symmetry, so one expected value serves both.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, quarter, 0.5f)));
    // Slerp clamps the fraction, so 2 stops at the quarter turn, while SlerpUnclamped carries on
    // to 180.
    EXPECT_TRUE(SameRotation(quarter, Quaternion::Slerp(a, quarter, 2)));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 180, 0), Quaternion::SlerpUnclamped(a, quarter, 2)));
    // A turn of 270 is the same as -90, so the short way passes through -45 and not 135.
    EXPECT_TRUE(
        SameRotation(Quaternion::Euler(0, -45, 0), Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f)));
    // Opposite signs of one rotation interpolate as no motion.
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(SameRotation(q, Quaternion::Slerp(q, negated, 0.5f)));

    // The last argument is the largest turn in degrees. 200 stops at the target instead of passing
    // it, and -10 turns away from it.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 30, 0), Quaternion::RotateTowards(a, quarter, 30)));
    EXPECT_TRUE(SameRotation(quarter, Quaternion::RotateTowards(a, quarter, 200)));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(0, -10, 0), Quaternion::RotateTowards(a, quarter, -10)));
}

TEST(QuaternionTest, AngleAxisAndComparisons) {
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 1e-3f);
    Quaternion q = Quaternion::AngleAxis(120, Vector3(2, 2, 0));
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_EQ(0.0f, Quaternion::Angle(q, negated));
    EXPECT_NE(q, negated);  // equality compares the dot product with its sign
    EXPECT_EQ(q, q);

    float angle;
    Vector3 axis;
    // Both outputs are filled by the call, so they need no starting value. The axis comes back at
    // unit length although (2, 2, 0) was passed in.
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(120.0f, angle, 1e-3f);
    EXPECT_EQ(Vector3(1, 1, 0).normalized(), axis);
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(0.0f, angle);
    // A zero turn has no axis of its own, so right is returned as a fixed choice.
    EXPECT_EQ(Vector3::right(), axis);

    EXPECT_EQ(Quaternion::identity(), Quaternion::AngleAxis(45, Vector3::zero()));
    EXPECT_EQ(Quaternion::identity(), Quaternion().normalized());
    // The length of (0, 3, 0, 4) is 5, giving 0.6 and 0.8.
    EXPECT_EQ(Quaternion(0, 0.6f, 0, 0.8f), Quaternion(0, 3, 0, 4).normalized());
    // Valid indices are 0 to 3, for x, y, z and w.
    EXPECT_THROW(static_cast<void>(q[4]), Engine::IndexOutOfRangeException);
    EXPECT_EQ("(0.00000, 0.00000, 0.00000, 1.00000)", Quaternion::identity().ToString());
}
