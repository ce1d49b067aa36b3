/*
 * Evaluates curves between, on and outside their keys, then edits the key list and checks order,
 * indices and refusals. The first test walks a table of curve, time and expected value; the second
 * adds, moves and removes keys on one curve, so its steps build on each other and must stay in
 * order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/IndexOutOfRangeException.h"

using namespace Engine;

namespace {
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};
}  // namespace

TEST(AnimationCurveTest, EvaluatesHermiteSpansAndClampsOutsideTheKeys) {
    // An infinite outgoing tangent makes the span a step: the earlier key's value holds until the
    // next key's time.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const CurveCase cases[] = {
        {"S curve at 0", flat, 0.0f, 0.0f},
        {"S curve at 0.25 (3t^2 - 2t^3)", flat, 0.25f, 0.15625f},
        {"S curve at 0.5", flat, 0.5f, 0.5f},
        {"S curve at 0.75", flat, 0.75f, 0.84375f},
        {"S curve at 1", flat, 1.0f, 1.0f},
        {"before the first key", flat, -3.0f, 0.0f},
        {"after the last key", flat, 7.0f, 1.0f},
        {"linear, inside", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear, offset start", AnimationCurve::Linear(1, 10, 3, 0), 2.5f, 2.5f},
        {"linear, clamped high", AnimationCurve::Linear(0, 0, 2, 4), 5.0f, 4.0f},
        {"constant", AnimationCurve::Constant(0, 1, 0.3f), 0.7f, 0.3f},
        {"one key", AnimationCurve{Keyframe(0.5f, 2.0f)}, 9.0f, 2.0f},
        {"no keys", AnimationCurve{}, 0.5f, 0.0f},
        {"stepped key holds the earlier value", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5)}, 0.9f,
         1.0f},
        {"three keys, second span", AnimationCurve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)}, 1.5f,
         0.5f},
        {"tangents shape the span", AnimationCurve{Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1)}, 0.25f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueByTime) {
    AnimationCurve curve{Keyframe(1, 1), Keyframe(0, 0)};
    // Stops the test on failure, since the lines below index into the keys.
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 3)), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 9), -1) << "a second key at the same time is refused";
    EXPECT_EQ(curve.keys()[1].value, 3);

    // A key added by time and value takes the slope through its neighbours.
    AnimationCurve line{Keyframe(0, 0), Keyframe(2, 2)};
    // The neighbours are (0, 0) and (2, 2), so both tangents become (2 - 0) / (2 - 0) = 1.
    int index = line.AddKey(1, 1);
    EXPECT_EQ(index, 1);
    EXPECT_FLOAT_EQ(line[1].inTangent, 1);
    EXPECT_FLOAT_EQ(line[1].outTangent, 1);

    // The key at 0.5 goes to time 5, behind the one at 1, so its index changes from 1 to 2.
    // Callers have to go on with the index returned.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(5, 5)), 2);
    // Time 1 is taken, so the move is refused. The key is not lost: removing one below still
    // leaves two of three.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1, 0)), -1);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(2), IndexOutOfRangeException);
    EXPECT_THROW(curve[-1], IndexOutOfRangeException);
}
