/*
 * Checks the easing curves in three ways: against hand-computed values, at their two end points,
 * and by comparing the function returned by FunctionOf with Evaluate. Evaluate takes an ease, a
 * time from 0 to 1 and two optional parameters, which matter to the back and elastic families.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using namespace Engine;

TEST(EaseTest, PennerFormulasAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Many rows follow from one another. OutBounce at 0.25 is 7.5625 * 0.0625 = 0.47265625.
    // InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that,
    // 0.1171875. InBack goes below 0 and OutBack above 1, so results are not clamped.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InSine, 0.25f, 1 - std::cos(0.125f * 3.14159265f)},
        {Ease::OutSine, 0.25f, std::sin(0.125f * 3.14159265f)},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.25f, 0.578125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Unset, 0.5f, 0.75f},  // the library default, OutQuad
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so an ease placed between these two is covered by itself, while
    // one added after InOutBounce needs the bound moved.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-5f) << "ease " << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-5f) << "ease " << e;
    }
}

TEST(EaseTest, BackAndElasticTakeTheirParameters) {
    // With zero overshoot the curve reduces to t cubed, and 0.5 cubed is 0.125.
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0, 0), 0.125f, 1e-6f) << "no overshoot: a cubic";
    // A wider period swings less often: the first dip of OutElastic comes later.
    float narrow = Easing::Evaluate(Ease::OutElastic, 0.2f, 1, 0.3f);
    float wide = Easing::Evaluate(Ease::OutElastic, 0.2f, 1, 0.9f);
    EXPECT_NE(narrow, wide);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.2f), narrow, 1e-6f)
        << "defaults: amplitude 1, period 0.3";
}

TEST(EaseTest, EachEaseAsAFunctionGivesTheTwoArgumentResults) {
    // The comparison is exact, without tolerance, so both routes must do the same float
    // arithmetic. The sample times include both ends and the midpoint, where in-out curves change
    // from one half to the other.
    for (size_t e = 0; e < Easing::kEaseCount; ++e) {
        Ease ease = static_cast<Ease>(e);
        for (float t : {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.7f, 0.999f, 1.0f})
            EXPECT_EQ(Easing::FunctionOf(ease)(t), Easing::Evaluate(ease, t)) << "ease " << e << " at " << t;
    }
}
