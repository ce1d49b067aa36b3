/*
 * Checks the starting values of the tween parameter records, that no two records share a curve,
 * and that settings text overrides just the fields it names. ExpectDefaultCurve is the yardstick
 * for an untouched curve, used after construction, after edits to another record and after a trip
 * through JSON.
 */
#include <gtest/gtest.h>

#include "engine/reflection/JsonUtility.h"
#include "framework/Utilities/TweenParam.h"
#include "framework/Utilities/TweenPingPongParam.h"

using Engine::AnimationCurve;
using Engine::Keyframe;
using namespace Tarn::Utilities;

namespace {
// Keys (0, 0) and (1, 1) with every tangent 0.
void ExpectDefaultCurve(const AnimationCurve& curve) {
    // The assertion returns from this helper alone, not from the calling test; it keeps the
    // indexing below off a curve of another length.
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0], Keyframe(0, 0, 0, 0));
    EXPECT_EQ(curve[1], Keyframe(1, 1, 0, 0));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // With both tangents 0 the segment is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625,
    // where a straight line gives 0.25. The midpoint is 0.5 for both shapes and can't tell them
    // apart.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f) << "flat ends: not a straight line";
}
}  // namespace

TEST(TweenParamTest, DefaultsAndTheTimeConstructor) {
    TweenParamNoDelay noDelay;
    EXPECT_FLOAT_EQ(noDelay.Time, 1);
    ExpectDefaultCurve(noDelay.Curve);

    TweenParam param;
    EXPECT_FLOAT_EQ(param.Time, 1);
    EXPECT_FLOAT_EQ(param.Delay, 0);
    ExpectDefaultCurve(param.Curve);

    TweenParam timed(2);
    EXPECT_FLOAT_EQ(timed.Time, 2);
    EXPECT_FLOAT_EQ(timed.Delay, 0);
    ExpectDefaultCurve(timed.Curve);

    TweenPingPongParam pingPong;
    EXPECT_FLOAT_EQ(pingPong.TimeIn, 1);
    EXPECT_FLOAT_EQ(pingPong.TimeWaiting, 1);
    EXPECT_FLOAT_EQ(pingPong.TimeOut, 1);
    ExpectDefaultCurve(pingPong.CurveIn);
    ExpectDefaultCurve(pingPong.CurveOut);
}

TEST(TweenParamTest, EveryRecordOwnsItsCurves) {
    TweenParam a, b;
    a.Curve.AddKey(0.5f, 0.9f);
    EXPECT_EQ(b.Curve.length(), 2);
    TweenPingPongParam p;
    p.CurveIn.RemoveKey(0);
    EXPECT_EQ(p.CurveOut.length(), 2);
    // A record made after both edits still starts with the plain curve, so neither edit reached a
    // shared default.
    ExpectDefaultCurve(TweenParam().Curve);
}

TEST(TweenParamTest, ReadsFromSettingsJsonOverTheDefaults) {
    // Keys out of order in the file; the curve sorts them.
    auto param = Engine::JsonUtility::FromJson<TweenParam>(
        R"({"Time": 0.5, "Curve": {"keys": [{"time": 1, "value": 2}, {"time": 0, "value": 0,)"
        R"( "inTangent": 2, "outTangent": 2}]}})");
    EXPECT_FLOAT_EQ(param.Time, 0.5f);
    EXPECT_FLOAT_EQ(param.Delay, 0) << "absent: the default";
    ASSERT_EQ(param.Curve.length(), 2);
    EXPECT_EQ(param.Curve[0], Keyframe(0, 0, 2, 2));
    // This key names no tangents in the text, and they read as 0.
    EXPECT_EQ(param.Curve[1], Keyframe(1, 2, 0, 0));

    TweenPingPongParam pingPong;
    pingPong.TimeWaiting = 3;
    // TimeWaiting starts as 1, so finding 3 in the copy shows that the value travelled through the
    // text.
    auto copy = Engine::JsonUtility::FromJson<TweenPingPongParam>(Engine::JsonUtility::ToJson(pingPong));
    EXPECT_FLOAT_EQ(copy.TimeWaiting, 3);
    ExpectDefaultCurve(copy.CurveOut);
}
