/*
 * Runs fades on a canvas group or an image and checks alpha, active state and callback together. A
 * test builds its own UI object, starts a fade with a show flag, two alphas and a duration, then
 * steps the world and reads the outcome. Timed fades finish during those steps, while fades with
 * no time or no target finish inside the call, so they can be checked before a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Utilities/TweenHelper.h"

using namespace Engine;
namespace TweenHelper = Tarn::Utilities::TweenHelper;

namespace {
// Makes a new panel per call, so the alpha and active state one fade leaves behind can't leak into
// the next case.
CanvasGroup* Group() {
    return GameObject::Create<RectTransform>("panel")->AddComponent<CanvasGroup>();
}
}  // namespace

TEST(TweenHelperTest, HidingOverTimeStaysActiveUntilTheEndThenCallsBack) {
    CanvasGroup* g = Group();
    // No frame has this number, so a callback that never ran fails the last comparison.
    int frameOfCallback = -1;
    Tween t = TweenHelper::Fade(g, false, 1, 0, 0.5f, [&] {
        frameOfCallback = Time::frameCount();
        EXPECT_FALSE(g->gameObject()->activeSelf());  // deactivated before the callback
    });
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(1, g->alpha());
    int start = Time::frameCount();
    // Half of the 0.5 s has passed, so alpha must lie strictly between the ends; no exact value is
    // asked for, which leaves the curve open.
    World::Get().RunFor(0.25f);
    EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_GT(g->alpha(), 0);
    EXPECT_LT(g->alpha(), 1);
    // The total is now 0.6 s, 0.1 s beyond the end, so rounding of frame lengths can't leave the
    // fade unfinished.
    World::Get().RunFor(0.35f);
    EXPECT_EQ(0, g->alpha());
    EXPECT_FALSE(g->gameObject()->activeSelf());
    // The callback comes on the frame that brings the game time 0.5 s past the call (30 frames).
    EXPECT_EQ(start + 30, frameOfCallback);
}

TEST(TweenHelperTest, FadeEndStatesByTimeAndShowFlag) {
    struct Case {
        const char* name;
        bool startActive, isShow;
        float from, to, time;
        bool activeAfter;
        float alphaAfter;
    };
    // With a duration the show flag decides the final state: row one ends active at alpha 0.
    // Without one the target alpha decides: row three has the flag set and is still switched off,
    // and row five has it clear but is on at 0.5.
    const Case cases[] = {
        {"hidden to 0 with show set: active and invisible", true, true, 1, 0, 0.5f, true, 0},
        {"no time, to 0: off at once", true, false, 1, 0, 0, false, 0},
        {"no time, to 0 with show set: still off", true, true, 1, 0, 0, false, 0},
        {"no time, to 1: on at once", false, true, 0, 1, 0, true, 1},
        {"negative time counts as none", false, false, 0, 0.5f, -1, true, 0.5f},
        {"showing over time from inactive", false, true, 0, 1, 0.5f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasGroup* g = Group();
        g->gameObject()->SetActive(c.startActive);
        bool called = false;
        Tween t = TweenHelper::Fade(g, c.isShow, c.from, c.to, c.time, [&] { called = true; });
        if (c.time <= 0) {
            EXPECT_TRUE(called);  // before Fade returned
            EXPECT_FALSE(t.IsActive());
        } else {
            EXPECT_TRUE(g->gameObject()->activeSelf());  // shown before the first frame
            EXPECT_EQ(c.from, g->alpha());
        }
        // Runs for the immediate cases too, which proves that no later frame changes what they
        // set.
        World::Get().RunFor(0.6f);
        EXPECT_TRUE(called);
        EXPECT_EQ(c.activeAfter, g->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(c.alphaAfter, g->alpha());
    }
}

TEST(TweenHelperTest, KilledFadeRunsNoEndAndCompletedFadeRunsItAtOnce) {
    CanvasGroup* g = Group();
    bool called = false;
    Tween t = TweenHelper::Fade(g, false, 1, 0, 0.5f, [&] { called = true; });
    World::Get().RunFor(0.1f);
    t.Kill();
    // The killed fade would have ended 0.4 s into this second, so a surviving tween would be
    // noticed.
    World::Get().RunFor(1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(g->gameObject()->activeSelf());

    // The flag and the group can be reused because the killed fade left the callback unrun and the
    // panel active.
    Tween t2 = TweenHelper::Fade(g, false, 1, 0, 0.5f, [&] { called = true; });
    t2.Complete();
    EXPECT_TRUE(called);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

TEST(TweenHelperTest, MissingTargetStillCallsBack) {
    int calls = 0;
    // The cast names the element type, which a bare nullptr could not do.
    EXPECT_FALSE(
        TweenHelper::Fade(static_cast<CanvasGroup*>(nullptr), true, 0, 1, 0.5f, [&] { ++calls; }).IsActive());
    TweenHelper::Fade(static_cast<Image*>(nullptr), true, 0, 1, 0.5f, [&] { ++calls; });
    EXPECT_EQ(2, calls);
}

TEST(TweenHelperTest, ImageFadeKeepsItsColourAndHidesAtTheEnd) {
    Image* img = GameObject::Create<RectTransform>("img")->AddComponent<Image>();
    img->SetColor({0.2f, 0.4f, 0.6f, 1});
    std::vector<std::string> log;
    TweenHelper::Fade(img, false, 1, 0, 0.5f, [&] { log.push_back("done"); });
    World::Get().RunFor(0.6f);
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0), img->color());
    EXPECT_FALSE(img->gameObject()->activeSelf());
    EXPECT_EQ(std::vector<std::string>{"done"}, log);
    // The first fade left the image inactive; with zero time it is on again before the call
    // returns.
    TweenHelper::Fade(img, true, 0, 1, 0, [&] { log.push_back("shown"); });
    EXPECT_TRUE(img->gameObject()->activeSelf());
    EXPECT_EQ(1, img->color().a);
    EXPECT_EQ(2u, log.size());
}
