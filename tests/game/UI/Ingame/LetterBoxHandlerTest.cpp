// The letter box: its cinema height from the screen, slides in and out, and skipped shows.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/UI/Ingame/LetterBoxHandler.h"
#include "tests/FreshWorld.h"

using Tarn::UI::LetterBoxHandler;

namespace {

// Builds a letter box with two bars and keeps it inactive until both are assigned. A test then
// moves it by Show() and Hide() and reads the offsets of the bars.
class LetterBoxHandlerTest : public TarnTest::FreshWorld {
protected:
    LetterBoxHandler* Make(int w, int h) {
        // The resolution comes first because the box takes its cinema height from the screen as it
        // is set up.
        Engine::Screen::SetResolution(w, h);
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("LetterBox");
        go->SetActive(false);
        auto* box = go->AddComponent<LetterBoxHandler>();
        auto bar = [go](const char* name) {
            auto* b = Engine::GameObject::Create<Engine::RectTransform>(name, go->transform());
            return static_cast<Engine::RectTransform*>(b->transform());
        };
        upper = bar("Upper");
        lower = bar("Lower");
        box->m_upper = upper;
        box->m_lower = lower;
        go->SetActive(true);
        return box;
    }
    // Seconds of game time in steps of 0.1 s.
    void Run(float seconds) { world().RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    Engine::RectTransform* upper = nullptr;
    Engine::RectTransform* lower = nullptr;
};

TEST_F(LetterBoxHandlerTest, TheCinemaHeightFollowsTheScreenAndTheBarsStartHidden) {
    struct Case {
        int w, h;
        float cinema;
    };
    for (const Case& c : {Case{1920, 1080, 60}, Case{2048, 1536, 180}, Case{1920, 1200, 60}}) {
        // A fresh world for each size, so no box measured for the previous resolution remains.
        world().Reset();
        LetterBoxHandler* box = Make(c.w, c.h);
        EXPECT_FLOAT_EQ(c.cinema, box->m_heightCinema) << c.w << "x" << c.h;
        // The bars start at the common height even where the cinema height is 180: 60 + 2 = 62
        // high, and 2 wider than the screen, so 1922 at a width of 1920.
        EXPECT_EQ(Engine::Vector2(c.w + 2.0f, 62), upper->sizeDelta());
        EXPECT_FALSE(upper->gameObject()->activeSelf());
        EXPECT_FALSE(lower->gameObject()->activeSelf());
    }
}

TEST_F(LetterBoxHandlerTest, CommonThenCinemaSlidesFrom60To180OverThreeSeconds) {
    LetterBoxHandler* box = Make(2048, 1536);
    box->Show(false);
    Run(1.1f);
    EXPECT_FLOAT_EQ(60, box->UpperOffset());
    // Both sides are negated: the lower bar slides in along positive y, to 60.
    EXPECT_FLOAT_EQ(-60, -lower->anchoredPosition().y);
    EXPECT_TRUE(lower->gameObject()->activeSelf());
    box->Show(true);
    // Only the offset slides. The height jumps to 180 + 2 = 182 in the call, so the bar is tall
    // enough for the whole way.
    EXPECT_FLOAT_EQ(182, box->UpperHeight()) << "resized at once";
    Run(1.5f);
    EXPECT_GT(box->UpperOffset(), 60);
    EXPECT_LT(box->UpperOffset(), 180);
    Run(1.6f);
    EXPECT_FLOAT_EQ(180, box->UpperOffset());
    EXPECT_FLOAT_EQ(180, lower->anchoredPosition().y);
}

// A show is skipped when its height doesn't exceed the bar already shown: 60 against 62 after a
// common show, and 60 against 182 after a cinema one.
TEST_F(LetterBoxHandlerTest, ALowerOrEqualShowIsSkippedAndTheTallBarsStay) {
    LetterBoxHandler* box = Make(2048, 1536);
    box->Show(false);
    Run(1.1f);
    {
        Engine::LogCapture log;
        box->Show(false);
        EXPECT_TRUE(log.Contains("LetterBox: 略過不處理")) << "60 is less than the shown 62";
    }
    box->Show(true);
    Run(3.1f);
    {
        // A new capture, so the line logged by the first skipped show can't satisfy this check.
        Engine::LogCapture log;
        box->Show(false);
        EXPECT_TRUE(log.Contains("LetterBox: 略過不處理"));
        EXPECT_FALSE(log.Contains("[LetterBox] show"));
    }
    // Time passes before the last check, so a slide back to 60 that had started anyway would show.
    Run(1);
    EXPECT_FLOAT_EQ(182, box->UpperHeight());
    EXPECT_FLOAT_EQ(180, box->UpperOffset());
}

TEST_F(LetterBoxHandlerTest, HideRightAfterShowSlidesOutFromWhereTheBarsAre) {
    LetterBoxHandler* box = Make(1920, 1080);
    box->Show(false);
    Run(0.5f);
    // Half-way through the 1 s slide in; the hide has to start from this offset.
    const float at = box->UpperOffset();
    EXPECT_GT(at, 0);
    EXPECT_LT(at, 60);
    box->Hide();
    world().Tick(0.1f);
    EXPECT_LT(box->UpperOffset(), at) << "no jump back to the full height";
    // With the frame above this makes 1.0 s, just short of 62/60 = 1.03 s; the 0.1 s after it
    // crosses the end, and the bars are switched off.
    Run(0.9f);
    EXPECT_TRUE(upper->gameObject()->activeSelf()) << "62/60 s: a little longer than the slide in";
    Run(0.1f);
    EXPECT_FLOAT_EQ(0, box->UpperOffset());
    EXPECT_FALSE(upper->gameObject()->activeSelf());
    EXPECT_FALSE(lower->gameObject()->activeSelf());
}

}  // namespace
