// The necklace lock: its step rules as tables, then the lock clicked on a canvas to its end.
#include <gtest/gtest.h>

#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockDisc.h"
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockRules.h"
#include "game/Puzzles/MiniGame/NecklaceLock/PuzzleNecklaceLock.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "tests/game/Puzzles/DragPuzzleRig.h"

using namespace PuzzleTest;
namespace Rules = Tarn::Puzzles::NecklaceLockRules;

namespace {

// Tests the lock's arithmetic through tables, then clicks real discs on a canvas. SetUp makes a
// lock without discs; each test adds its own with AddDisc and calls Start only afterwards, so that
// Init finds them. Click taps a disc's centre, and running the world forward lets turns and the
// success scene play out. Solving and completing are separate stages: the discs set isComplete,
// while a pickup event after the scene ends the puzzle.
TEST(NecklaceLockRulesTest, StepsWrapAndTheNextDiscIsCircular) {
    struct StepCase {
        float stepDegree;
        int current, next, count;
    };
    // A disc has 360 / stepDegree steps, numbered from 0: 45 degrees gives 8, so step 7 wraps to
    // 0. A 360 degree disc has a single step and stays on it.
    const StepCase steps[] = {
        {45, 0, 1, 8}, {45, 7, 0, 8}, {22.5f, 15, 0, 16}, {90, 3, 0, 4}, {360, 0, 0, 1}, {1, 359, 0, 360},
    };
    for (const StepCase& c : steps) {
        EXPECT_EQ(Rules::StepCount(c.stepDegree), c.count) << c.stepDegree;
        EXPECT_EQ(Rules::NextStep(c.current, c.stepDegree), c.next) << c.stepDegree;
    }
    // Values just past either end, 0.5 and 360.5, are refused along with zero, negatives and more
    // than a full turn.
    for (float bad : {0.0f, 0.5f, -45.0f, 360.5f, 720.0f}) EXPECT_FALSE(Rules::IsValidStepDegree(bad)) << bad;
    EXPECT_EQ(Rules::NextIndex(2, 3), 0u) << "the last disc turns the first";
    EXPECT_EQ(Rules::NextIndex(0, 3), 1u);
    EXPECT_TRUE(Rules::AllCorrect({{1, 1}, {0, 0}}));
    EXPECT_FALSE(Rules::AllCorrect({{1, 1}, {1, 0}}));
    // Fifteen is the highest number of clicks that still earns the achievement.
    EXPECT_TRUE(Rules::EarnsAchievement(15));
    EXPECT_FALSE(Rules::EarnsAchievement(16));
}

// Discs of 100 x 100 at x 100, 300 and 500 (y 200).
class NecklaceLockTest : public DragPuzzleRig {
protected:
    void SetUp() override {
        BuildCanvas({{"Necklace"}});
        p = MakePuzzle<PuzzleNecklaceLock>("Necklace");
        listener = Engine::GameObject::Create("Pickups", p->transform())->AddComponent<ItemPickupListener>();
        p->itemPickupListener = listener;
        p->rotateSound = "SFX/Necklace/Turn";
        p->achievementName = "ACH_Necklace";
        auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
        // Two rows, so that each of the two runs in the fifteen and sixteen click test can check a
        // key of its own.
        for (const char* key : {"ACH_Necklace", "ACH_Necklace_B"}) {
            Mox::Achievement::AchievementInfo row;
            row.Key = key;
            setting->Infos.push_back(row);
        }
        Mox::Achievement::AchievementManager::I()->Init(
            setting, std::make_shared<Mox::Achievement::DummyAchievementUnlocker>(setting.get()));
        manager->CurrentPuzzle(Key("Necklace"));
    }
    // The number of discs so far gives the new one its place and name: the first is D1 at x 100,
    // the second D2 at x 300. The disc and its button are appended together so that both lists
    // share one index. Call it before Start.
    NecklaceLockDisc* AddDisc(float stepDegree, int correct) {
        const int i = static_cast<int>(p->discs.size());
        auto* image =
            UiTest::MakeImage("D" + std::to_string(i + 1), p->transform(), {100.0f + 200 * i, 200, 100, 100});
        // Turning about its centre, so a turned disc stays under the finger.
        auto* rect = static_cast<Engine::RectTransform*>(image->transform());
        // With the pivot in the middle, the anchored position is the disc's centre. For the first
        // disc that is (150, 250), the very point that Click taps.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({150.0f + 200 * i, 250});
        auto* disc = image->gameObject()->AddComponent<NecklaceLockDisc>();
        disc->stepDegree = stepDegree;
        disc->correctStep = correct;
        // A turn lasts 0.2 seconds; the times that tests let the world run are chosen against
        // this.
        disc->rotateDuration = 0.2f;
        p->discs.emplace_back(disc);
        p->m_buttons.emplace_back(image);
        return disc;
    }
    void Start() {
        p->Init();
        Visit(p);
    }
    void Click(int disc, int times = 1) {
        for (int n = 0; n < times; ++n) UiTest::TapAt({150.0f + 200 * disc, 250});
    }
    // The entry found is read directly, so the key must be one of the rows added in SetUp.
    static bool Earned(const char* key = "ACH_Necklace") {
        return Mox::Achievement::AchievementManager::I()->Find(key)->IsCompleted;
    }

    PuzzleNecklaceLock* p = nullptr;
    ItemPickupListener* listener = nullptr;
};

TEST_F(NecklaceLockTest, AClickTurnsItsDiscAndTheNextTheLastTurningTheFirst) {
    NecklaceLockDisc* a = AddDisc(90, 3);
    NecklaceLockDisc* b = AddDisc(90, 3);
    NecklaceLockDisc* c = AddDisc(90, 3);
    Start();
    // The last of three discs turns itself and, as (2 + 1) wraps to 0, the first. The middle one
    // stays.
    Click(2);
    EXPECT_EQ(c->m_currentStep, 1);
    EXPECT_EQ(a->m_currentStep, 1) << "the first follows the last";
    EXPECT_EQ(b->m_currentStep, 0);
    Click(0);
    EXPECT_EQ(a->m_currentStep, 2);
    EXPECT_EQ(b->m_currentStep, 1);
    // Steps counts clicks, not turns: two clicks made four turns.
    EXPECT_EQ(p->steps(), 2);
    EXPECT_TRUE(log.Contains("[Necklace] click 1: D3 to step 1, D1 to step 1"));
}

TEST_F(NecklaceLockTest, FromTheLastStepADiscTurnsTheShortWayToZero) {
    NecklaceLockDisc* a = AddDisc(45, 5);
    AddDisc(45, 5);
    // Step and angle must agree before Start: 7 x 45 = 315.
    a->m_currentStep = 7;
    a->transform()->SetLocalEulerAngles({0, 0, 315});
    Start();
    Click(0);
    EXPECT_EQ(a->m_currentStep, 0);
    // Half of the 0.2 second turn. Going forward the disc is past 315; going back to 0 it would be
    // far below.
    Engine::World::Get().RunFor(0.1f);
    const float z = a->transform()->localEulerAngles().z;
    EXPECT_GT(z, 315.5f) << "forward through 337.5, not back through 157.5";
    Engine::World::Get().RunFor(0.3f);
    // A full turn may read as 0 or as just under 360. Adding 1 before the modulo brings both close
    // to 1, so one comparison covers them.
    EXPECT_NEAR(std::fmod(a->transform()->localEulerAngles().z + 1, 360.0f), 1.0f, 0.01f);
}

TEST_F(NecklaceLockTest, FifteenClicksEarnTheAchievementSixteenDoNot) {
    // One disc of sixteen steps (22.5 turns by its whole 22): solved on the click that reaches its step.
    for (const auto& [correct, clicks, earned, key] :
         {std::tuple{15, 15, true, "ACH_Necklace"}, std::tuple{0, 16, false, "ACH_Necklace_B"}}) {
        SCOPED_TRACE(clicks);
        // Called again on purpose: each run needs a new lock with no discs and no clicks.
        SetUp();
        p->achievementName = key;
        // A lone disc is also its own next disc, yet it turns once per click. With correct step 15
        // it is solved on click 15. With 0 it starts on its correct step but counts as solved only
        // when click 16 wraps it round.
        AddDisc(22.5f, correct);
        Start();
        Click(0, clicks - 1);
        EXPECT_FALSE(p->isComplete());
        Click(0);
        EXPECT_TRUE(p->isComplete());
        EXPECT_EQ(Earned(key), earned);
    }
}

TEST_F(NecklaceLockTest, TheLockCompletesAtTheFirstPickupAfterItsSuccessScene) {
    NecklaceLockDisc* a = AddDisc(90, 1);
    AddDisc(90, 1);
    Start();
    // One click turns both discs from 0 to 1, the correct step of each, so the lock is solved at
    // once.
    Click(0);
    ASSERT_TRUE(p->isComplete());
    EXPECT_FALSE(p->CanBack());
    EXPECT_TRUE(log.Contains("[Necklace] Puzzle/T/Necklace opened in 1 clicks"));
    listener->OnItemAllPicked.Invoke();  // while the discs still turn: too early
    Click(0);
    EXPECT_EQ(a->m_currentStep, 1) << "clicks after solving do nothing";
    EXPECT_EQ(p->steps(), 1);
    p->OnDPad({1, 0});
    // Long enough for the scene to finish. The pickup sent too early must not be remembered, so
    // the puzzle is still not over and needs a new one.
    Engine::World::Get().RunFor(1);
    EXPECT_FALSE(Saw("Puzzle End Puzzle/T/Necklace"));

    listener->OnItemAllPicked.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Necklace"));
}

TEST_F(NecklaceLockTest, TheDebugSkipPlaysTheSuccessScene) {
    AddDisc(90, 2);
    Start();
    const auto skips = FindSkipOperations(*p);
    ASSERT_FALSE(skips.empty());
    EXPECT_EQ(skips.front().name, "SuccessScenePlay");
    // The disc still stands at 0 with 2 as its correct step, so completion comes from the skip
    // alone. Ending the puzzle still takes the pickup.
    skips.front().invoke().Forget();
    EXPECT_TRUE(p->isComplete());
    Engine::World::Get().RunFor(1);
    listener->OnItemAllPicked.Invoke();
    Engine::World::Get().RunFor(1);
    EXPECT_TRUE(Saw("Puzzle End Puzzle/T/Necklace"));
}

TEST_F(NecklaceLockTest, AStepOutsideOneTo360DegreesLeavesTheLockInert) {
    // 0.5 lies below the smallest allowed step of 1, so Init refuses the lock and the click below
    // turns nothing.
    NecklaceLockDisc* a = AddDisc(0.5f, 1);
    Start();
    EXPECT_TRUE(p->IsInert());
    EXPECT_TRUE(
        log.Contains("[Necklace] Puzzle/T/Necklace refused: disc D1 turns by 0.5 degrees, outside 1 to 360"));
    Click(0);
    EXPECT_EQ(a->m_currentStep, 0);
}

}  // namespace
