/*
 * Exercises the Common root's screens and its two loading displays. The first tests go through the
 * root, which loads the opening and the photo collection on demand and holds or frees them; the
 * later ones create a loading animation or a percentage counter in code and drive it directly.
 * Most checks depend on time, so the world is run to just before and just after a limit.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/Common/LoadingAnimateHandler.h"
#include "game/UI/Common/LoadingProgressHandler.h"
#include "game/UI/Common/OpeningHandler.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "tests/game/UI/CommonUIFixture.h"

namespace {

using Tarn::UI::LoadingAnimateHandler;
using Tarn::UI::LoadingProgressHandler;

// The log is a member of the derived class, so it starts capturing after the base fixture has
// built the root.
class CommonUITest : public TarnTest::CommonUIFixture {
protected:
    Engine::LogCapture log;
};

TEST_F(CommonUITest, CreatingTheRootHidesTheMaskAndSetsUpTheDialogOnTheBlur) {
    EXPECT_FALSE(common->Mask->IsActive());
    EXPECT_TRUE(common->Dialog()->IsBlurMask());
    EXPECT_FALSE(common->Dialog()->gameObject()->activeSelf());
}

TEST_F(CommonUITest, ThreeOpeningCardsTakeNineSecondsBehindBlackAndCallBackBeforeTheyGo) {
    bool calledWhileAlive = false;
    int calls = 0;
    // The callback looks up the opening through the root while it runs, which proves that the
    // completion comes before the screen is destroyed.
    Engine::Task<void> opening = common->ShowOpening([&] {
        ++calls;
        calledWhileAlive = common->Opening() && common->Opening()->gameObject()->IsAlive();
    });
    ASSERT_NE(nullptr, common->Opening());
    Tarn::UI::MaskHandler* mask = common->Opening()->m_mask.get();
    world().RunFor(0.1f);
    EXPECT_TRUE(mask->IsActive());
    EXPECT_FLOAT_EQ(1, mask->Alpha()) << "the cards play over opaque black";
    world().RunFor(8.8f);
    EXPECT_FALSE(opening.IsCompleted());
    EXPECT_TRUE(mask->IsActive());
    world().RunFor(0.2f);
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(calledWhileAlive);
    EXPECT_TRUE(log.Contains("# 資源管理 => 釋放: Opening"));
    // Destruction takes effect with the next frame, so the null pointer and the empty parent are
    // checked after a tick.
    world().Tick();
    EXPECT_EQ(nullptr, common->Opening());
    EXPECT_EQ(0u, common->m_rootOpening->transform()->childCount());
}

// The first call loads the prefab and later calls must give the same object. One child under the
// parent shows that no second copy was made.
TEST_F(CommonUITest, ThePhotoCollectionLoadsOnceAndIsKept) {
    Tarn::UI::PhotoCollectionUI* first = common->PhotoCollection();
    ASSERT_NE(nullptr, first);
    world().Tick();
    EXPECT_EQ(first, common->PhotoCollection());
    // Set up and left closed until it is shown.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(Tarn::PhotographySystem::PhotoType::Unknown, first->CurrentPhotoType());
    EXPECT_EQ(1u, common->m_rootCollection->transform()->childCount());
}

TEST_F(CommonUITest, TheLoadingAnimationPlaysOnceAndCountsRounds) {
    auto* object = Engine::GameObject::Create("Loading", commonObject->transform());
    // Inactive until the animator is assigned, because activation runs the handler's creation
    // step.
    object->SetActive(false);
    auto* loading = object->AddComponent<LoadingAnimateHandler>();
    auto* animator = object->AddComponent<Engine::Animator>();
    loading->m_animator = animator;
    object->SetActive(true);  // its creation hides it
    EXPECT_FALSE(object->activeSelf());
    common->m_loading = loading;
    auto& debugger = *Tarn::Settings::SettingManager::I()->Game()->Debugger;
    // With both flags on, the debug shortcut is off, so IsFinishOneRound reports real rounds in
    // the steps that follow.
    debugger.IsShowMenu = debugger.IsRecordPlayerData = true;

    common->EnableLoading();
    EXPECT_TRUE(common->IsLoading());
    EXPECT_FALSE(loading->IsFinishOneRound());
    // Called by hand in place of the end of the animation, so a round can be finished without
    // running frames.
    loading->OnEndOfAnimate();
    EXPECT_TRUE(loading->IsFinishOneRound());
    common->EnableLoading();  // already up: no restart
    EXPECT_TRUE(loading->IsFinishOneRound());
    common->DisableLoading();
    EXPECT_FALSE(common->IsLoading());
    // Enabling after a disable starts afresh and forgets the finished round, unlike the repeated
    // enable above.
    common->EnableLoading();
    EXPECT_FALSE(loading->IsFinishOneRound());

    // A debug session without the menu and the record never waits for a round.
    debugger.IsShowMenu = debugger.IsRecordPlayerData = false;
    EXPECT_TRUE(LoadingAnimateHandler::IsInDebugMode());
    EXPECT_TRUE(loading->IsFinishOneRound());
    debugger.IsShowMenu = true;
    EXPECT_FALSE(LoadingAnimateHandler::IsInDebugMode());
}

TEST_F(CommonUITest, TheCounterClimbsByItsStepsToTheRatioAndCompletesOnceAtAHundred) {
    auto* object = Engine::GameObject::Create("Progress");
    auto* progress = object->AddComponent<LoadingProgressHandler>();
    progress->m_number =
        Engine::GameObject::Create("Number", object->transform())->AddComponent<Engine::Text>();
    progress->m_canvas = object->AddComponent<Engine::CanvasGroup>();
    // The steps are random, so the seed is fixed to make the run repeatable.
    Engine::Random::InitState(7);
    int completed = 0;
    progress->Show(false, 0, [&] { ++completed; });
    EXPECT_TRUE(object->activeSelf());
    progress->SetRatio(0.5f);
    int last = 0;
    // With steps of at least 10, the counter needs no more than five frames to reach 50; the
    // remaining frames check that it stays there.
    for (int frame = 0; frame < 10; ++frame) {
        world().Tick();
        const int step = progress->Current() - last;
        // The last step is cut off at the target and may be shorter than 10, so step sizes are
        // checked only below 50. From 38, for example, it can add no more than 12.
        if (progress->Current() < 50) {
            EXPECT_GE(step, 10);
            EXPECT_LE(step, 19);
        }
        last = progress->Current();
    }
    EXPECT_EQ(50, progress->Current()) << "it stops at the target";
    EXPECT_EQ("50", progress->m_number->text());
    EXPECT_EQ(0, completed);
    progress->SetRatio(1);
    world().RunFrames(10);
    EXPECT_EQ(100, progress->Current());
    EXPECT_EQ(1, completed);
    // A value above a hundred after completion must not run the callback again.
    progress->Progress(120);
    EXPECT_EQ(1, completed) << "once per Show";
}

// Object state and fade are checked apart: the object is inactive through the 0.5 s delay, active
// but still faint at 0.6 s, and opaque well after that.
TEST_F(CommonUITest, TheCounterFadesInAfterItsDelayAndOutToInactive) {
    auto* object = Engine::GameObject::Create("Progress");
    auto* progress = object->AddComponent<LoadingProgressHandler>();
    auto* canvas = object->AddComponent<Engine::CanvasGroup>();
    progress->m_canvas = canvas;
    progress->Hidden(false);
    EXPECT_FALSE(object->activeSelf());
    progress->Show(true, 0.5f, nullptr);
    world().RunFor(0.4f);
    EXPECT_FALSE(object->activeSelf()) << "nothing before the delay";
    world().RunFor(0.2f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_LT(canvas->alpha(), 0.5f);
    world().RunFor(1.0f);
    EXPECT_FLOAT_EQ(1, canvas->alpha());
    progress->Hidden(true);
    // IsEnable turns false as soon as hiding is asked for, before the fade has run. The object is
    // found inactive once the fade-out time has passed.
    EXPECT_FALSE(progress->IsEnable());
    world().RunFor(progress->FadeOutTime() + 0.1f);
    EXPECT_FLOAT_EQ(0, canvas->alpha());
    EXPECT_FALSE(object->activeSelf());
}

// The ratio is multiplied by a hundred and rounded: 12.5 goes down to 12 and 37.5 up to 38, both
// to the even neighbour, and 150 is capped. The values 0.125 and 0.375 are exact in binary, so
// they are true halves.
TEST_F(CommonUITest, TheRatioRoundsHalvesToEvenAndCapsAtAHundred) {
    auto* progress = Engine::GameObject::Create("Progress")->AddComponent<LoadingProgressHandler>();
    const struct {
        float ratio;
        int target;
    } cases[] = {{0.125f, 12}, {0.375f, 38}, {0.5f, 50}, {1.5f, 100}, {0, 0}};
    for (const auto& c : cases) {
        progress->SetRatio(c.ratio);
        EXPECT_EQ(c.target, progress->Target()) << c.ratio;
    }
}

}  // namespace
