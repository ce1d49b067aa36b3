/*
 * Drives a mask image through its ways of changing colour: at once, by an ease or by a curve, each
 * with a callback or a task to wait on. OnColor sets the colour, the active state and the tap
 * callback in the call, and mostly serves to bring the mask into a known start. The fades take
 * their colour from the argument but their final alpha from the show flag, and skip the tween if
 * that target is already reached. Showing leaves the mask active, hiding switches it off at the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/UI/MaskHandler.h"
#include "tests/FreshWorld.h"

namespace {

using Tarn::UI::MaskHandler;

class MaskHandlerTest : public TarnTest::FreshWorld {
protected:
    MaskHandlerTest() {
        Engine::GameObject* go = Engine::GameObject::Create("Mask");
        image = go->AddComponent<Engine::Image>();
        mask = go->AddComponent<MaskHandler>();
        mask->m_mask = Engine::Ref<Engine::Image>(image);
    }
    // Calls the click handler directly, so it counts taps by whether a callback is set, with no
    // hit test in between.
    void Tap() {
        Engine::PointerEventData data;
        mask->OnPointerClick(data);
    }
    Engine::Image* image = nullptr;
    MaskHandler* mask = nullptr;
};

TEST_F(MaskHandlerTest, ZeroTimeSetsTheTargetAtOnceAndCallsBackInTheCall) {
    mask->OnColor(true, Engine::Color(0, 0, 0, 1), [] {});
    int done = 0;
    // The given alpha is 1, yet hiding ends at 0. No frame runs before the checks, so the callback
    // has to come from within the call.
    mask->OnEase(false, Engine::Color(0, 0, 0, 1), 0, 0, Engine::Ease::Linear, [&] { ++done; });
    EXPECT_EQ(1, done);
    EXPECT_FALSE(mask->IsActive());
    EXPECT_EQ(Engine::Color(0, 0, 0, 0), image->color());
    int taps = 0;
    mask->OnColor(true, Engine::Color(0, 0, 0, 1), [&] { ++taps; });
    // A negative time is treated like zero.
    mask->OnEaseAsync(true, Engine::Color(1, 1, 1, 1), -1, 0, Engine::Ease::Linear).Forget();
    Tap();  // the zero-time fade cleared any click callback
    EXPECT_EQ(0, taps);
    EXPECT_EQ(Engine::Color(1, 1, 1, 1), image->color());
}

TEST_F(MaskHandlerTest, AColourAlreadyReachedMakesNoTween) {
    mask->OnColor(true, Engine::Color(0, 0, 0, 1), {});
    int done = 0;
    mask->OnEaseBlack(true, 0.5f, 0, Engine::Ease::Linear, [&] { ++done; });
    EXPECT_EQ(1, done);
    EXPECT_FALSE(mask->IsTweening());
    // Showing turns the given 0.3 into 1, which the mask already has, so the task is complete
    // without using its 1 s.
    Engine::Task<void> wait = mask->OnCurveAsync(true, Engine::Color(0, 0, 0, 0.3f), 1, 0, std::nullopt);
    EXPECT_TRUE(wait.IsCompleted());
    // Only just below the threshold counts as equal.
    mask->OnColor(false, Engine::Color(0, 0, 0, 0.00002f), {});
    done = 0;
    // From 0.00002 to 0 still counts as a change: the callback waits for the full 0.5 s tween.
    mask->OnEaseBlack(false, 0.5f, 0, Engine::Ease::Linear, [&] { ++done; });
    EXPECT_EQ(0, done);
    world().RunFor(0.6f);
    EXPECT_EQ(1, done);
}

TEST_F(MaskHandlerTest, FadesForceTheTargetAlpha) {
    struct Case {
        bool isShow;
        float givenAlpha;
        float endAlpha;
    };
    for (Case c : {Case{true, 0.3f, 1}, Case{true, 0, 1}, Case{false, 1, 0}, Case{false, 0.7f, 0}}) {
        SCOPED_TRACE(c.givenAlpha);
        // Starts from the opposite alpha, since a mask already at its target would make no tween
        // to look at.
        mask->OnColor(!c.isShow, Engine::Color(1, 1, 1, c.isShow ? 0 : 1), {});
        bool done = false;
        mask->OnEase(c.isShow, Engine::Color(1, 1, 1, c.givenAlpha), 0.5f, 0, Engine::Ease::Linear,
                     [&] { done = true; });
        world().RunFor(0.25f);
        EXPECT_TRUE(mask->IsTweening());
        EXPECT_TRUE(mask->IsActive());  // active from the tween's start, either way
        world().RunFor(0.3f);
        EXPECT_TRUE(done);
        EXPECT_FALSE(mask->IsTweening());
        EXPECT_FLOAT_EQ(c.endAlpha, mask->Alpha());
        EXPECT_EQ(c.isShow, mask->IsActive());
    }
}

// A delay of 2 s, then a fade of 1 s: nothing has changed at 1.9 s, not even the active state,
// alpha is near 0.5 at 2.5 s, and the task is complete at 3.1 s.
TEST_F(MaskHandlerTest, CurveFadeWaitsItsDelayThenTweensForItsTime) {
    mask->OnColor(false, Engine::Color(0, 0, 0, 0), {});
    Engine::Task<void> wait = mask->OnCurveAsync(true, Engine::Color(0, 0, 0, 0), 1, 2, std::nullopt);
    world().RunFor(1.9f);
    EXPECT_FALSE(mask->IsTweening());
    EXPECT_FALSE(mask->IsActive());
    EXPECT_FLOAT_EQ(0, mask->Alpha());
    world().RunFor(0.6f);  // half-way through the fade
    EXPECT_TRUE(mask->IsTweening());
    EXPECT_TRUE(mask->IsActive());
    EXPECT_NEAR(0.5f, mask->Alpha(), 0.1f);
    EXPECT_FALSE(wait.IsCompleted());
    world().RunFor(0.6f);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    EXPECT_FALSE(mask->IsTweening());
    EXPECT_FLOAT_EQ(1, mask->Alpha());

    // The fire-and-forget form, with a curve that holds until the end.
    bool done = false;
    // The curve is 0 over its whole length, so alpha is still 1 half-way. The end doesn't depend
    // on the curve's last value: the mask is hidden and the callback runs all the same.
    Engine::AnimationCurve late = Engine::AnimationCurve::Constant(0, 1, 0);
    mask->OnCurveColor(false, Engine::Color(0, 0, 0, 1), 1, 0, late, [&] { done = true; });
    world().RunFor(0.5f);
    EXPECT_FLOAT_EQ(1, mask->Alpha());
    world().RunFor(0.6f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(mask->IsActive());
}

// An active mask with alpha 0 still takes taps. The first one uses up the callback, and a later
// OnColor replaces it, even by an empty one.
TEST_F(MaskHandlerTest, AnInvisibleMaskCatchesExactlyOneTap) {
    int taps = 0;
    mask->OnColor(true, Engine::Color(0, 0, 0, 0), [&] { ++taps; });
    EXPECT_TRUE(mask->IsActive());
    EXPECT_FLOAT_EQ(0, mask->Alpha());
    Tap();
    Tap();
    EXPECT_EQ(1, taps);
    mask->OnColor(true, Engine::Color(0, 0, 0, 0), [&] { ++taps; });
    mask->OnColor(true, Engine::Color(0, 0, 0, 0), {});  // replaced: nothing left to run
    Tap();
    EXPECT_EQ(1, taps);
}

TEST_F(MaskHandlerTest, DebugLinesOnlyWhenAsked) {
    Engine::LogCapture log;
    mask->OnColor(true, Engine::Color(0, 0, 0, 1), {});
    EXPECT_FALSE(log.Contains("OnColor: Mask"));
    mask->IsDebug = true;
    mask->OnColor(true, Engine::Color(0, 0, 0, 1), {});
    // The mask already has this colour, so no tween is needed, yet the line is expected: it is
    // logged before that shortcut.
    mask->OnEaseAsync(true, Engine::Color(0, 0, 0, 1), 1, 0, Engine::Ease::Linear).Forget();
    EXPECT_TRUE(log.Contains("OnColor: Mask: True"));
    EXPECT_TRUE(log.Contains("OnEaseAsync: Mask: True, 1"));
}

}  // namespace
