/*
 * Exercises RuntimeDebugTool's puzzle skip and its speed steps, using small puzzle classes
 * registered here and two of the game's locks. The small puzzles write the name of the method that
 * ran into one shared list, which a case compares with the calls it expects. Run() brings a puzzle
 * to the state a skip acts on, and the cases then look at the list, the captured log and the
 * returned task. The list, the play state and the time scale outlive a case, so the fixture
 * empties the first when built and puts the other two back when destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "game/Debug/RuntimeDebugTool.h"
#include "game/Puzzles/Lock/PasswordLock.h"
#include "game/Puzzles/Lock/SlotLockHandler.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "tests/game/Puzzles/PuzzleRig.h"

using Tarn::DebugTools::RuntimeDebugTool;
using namespace PuzzleTest;

namespace {

// Built on first use and kept until the program ends, so entries stay from one case to the next
// unless they are cleared.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A puzzle whose one skip operation solves it; Complete is recorded.
struct OneSkipPuzzle : PuzzleBase {
    void Solve() { Calls().push_back("Solve"); }
    void Complete() override { Calls().push_back("Complete"); }
    static void Reflect(Engine::TypeBuilder<OneSkipPuzzle>& t) {
        t.Base<PuzzleBase>();
        t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("Solve", &OneSkipPuzzle::Solve)}});
    }
};
// Declares nothing itself: it has its base's skip operation.
struct DerivedSkipPuzzle : OneSkipPuzzle {
    static void Reflect(Engine::TypeBuilder<DerivedSkipPuzzle>& t) { t.Base<OneSkipPuzzle>(); }
};
// Its only skip operation fails.
struct FailingSkipPuzzle : PuzzleBase {
    // The thrown text has to come back word for word at the end of the logged error that a case
    // below compares whole.
    void Jam() { throw std::runtime_error("the lid is stuck"); }
    void Complete() override { Calls().push_back("Complete"); }
    static void Reflect(Engine::TypeBuilder<FailingSkipPuzzle>& t) {
        t.Base<PuzzleBase>();
        t.Attribute(PuzzleSkipAttribute{{PuzzleSkipAttribute::Op("Jam", &FailingSkipPuzzle::Jam)}});
    }
};
// No skip operation at all.
struct PlainPuzzle : PuzzleBase {
    void Complete() override { Calls().push_back("Complete"); }
    static void Reflect(Engine::TypeBuilder<PlainPuzzle>& t) { t.Base<PuzzleBase>(); }
};
// Puzzles are asked for by class name as a string, so each class needs a registration before a
// canvas can be built with it.
const Engine::RegisterComponent<OneSkipPuzzle> kOneSkip;
const Engine::RegisterComponent<DerivedSkipPuzzle> kDerivedSkip;
const Engine::RegisterComponent<FailingSkipPuzzle> kFailingSkip;
const Engine::RegisterComponent<PlainPuzzle> kPlain;

class RuntimeDebugToolTest : public PuzzleRig {
protected:
    RuntimeDebugToolTest() { Calls().clear(); }
    // Runs even when a case stops at a failed ASSERT, so the case that turns playing off cannot
    // leave it off for later ones.
    ~RuntimeDebugToolTest() override {
        Engine::Application::SetIsPlaying(true);
        Engine::Time::SetTimeScale(1);
    }
    // The puzzle of that type loaded and entered: it is the running one, in the Puzzle view.
    void Run(const std::string& type) {
        Build({{"Box", PuzzleType::Normal, CanvasPuzzle("Box", type)}});
        manager->CurrentPuzzle(Key("Box"));
        Load("Box");
        Enter("Box");
        // A failed ASSERT leaves only this helper: the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_EQ(manager->runningPuzzleKey(), Key("Box"));
    }
};

TEST_F(RuntimeDebugToolTest, SkipRunsTheClassesSkipOperationsElseCompletes) {
    struct Case {
        std::string type;
        std::vector<std::string> calls;
        bool reminder;
    };
    // The derived class has no attribute of its own yet expects "Solve", so the lookup has to
    // reach its base. Jam throws without recording anything, so its row shows Complete alone, and
    // the reminder goes with both rows that fall back to Complete.
    const std::vector<Case> cases = {
        {"OneSkipPuzzle", {"Solve"}, false},
        {"DerivedSkipPuzzle", {"Solve"}, false},
        {"FailingSkipPuzzle", {"Complete"}, true},
        {"PlainPuzzle", {"Complete"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The rows share one test body and the same "Box" key, so the world and the call list are
        // emptied by hand for each row.
        Engine::World::Get().Reset();
        Calls().clear();
        Run(c.type);
        Engine::LogCapture caseLog;  // the reset took the fixture's capture away
        auto skip = RuntimeDebugTool::SkipPuzzle();
        EXPECT_TRUE(skip.IsCompleted());
        EXPECT_EQ(Calls(), c.calls);
        // Compared with the flag rather than just expected, so the first two rows also prove that
        // the reminder is absent.
        EXPECT_EQ(caseLog.Contains("[提醒] Puzzle 'Puzzle/T/Box' 直接被觸發Complete了"), c.reminder);
    }
}

TEST_F(RuntimeDebugToolTest, AFailingSkipOperationIsLoggedBeforeTheReminder) {
    Run("FailingSkipPuzzle");
    // Drops whatever loading and entering logged, so the count of one error below is the skip's
    // alone.
    log.Clear();
    RuntimeDebugTool::SkipPuzzle();
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error invoking skip method 'Jam' in puzzle 'Puzzle/T/Box': the lid is stuck");
    const auto all = log.Messages();
    auto error = std::find(all.begin(), all.end(), errors[0]);
    auto reminder =
        std::find_if(all.begin(), all.end(), [](const std::string& m) { return m.starts_with("[提醒]"); });
    // Both iterators point into the same message list, so the smaller one is the message logged
    // earlier.
    EXPECT_LT(error, reminder);
}

TEST_F(RuntimeDebugToolTest, TheSlotLocksSkipIsAwaited) {
    Run("SlotLockHandler");
    auto* lock = dynamic_cast<SlotLockHandler*>(Puzzle("Box"));
    ASSERT_NE(lock, nullptr);
    lock->isAutoEnd = false;
    auto skip = RuntimeDebugTool::SkipPuzzle();
    // The lock has already ended when SkipPuzzle() returns, while the task stays open for the
    // delay. The extra 0.1 s below carries the run past the end of the delay instead of exactly
    // onto it.
    EXPECT_TRUE(lock->IsSlotEnd());
    EXPECT_FALSE(skip.IsCompleted());  // SlotEnd waits its delay
    Engine::World::Get().RunFor(lock->slotEndDelayTime + 0.1f);
    EXPECT_TRUE(skip.IsCompleted());
    EXPECT_FALSE(log.Contains("[提醒]"));
}

TEST_F(RuntimeDebugToolTest, TheKeypadsSkipOpensItWithoutTheReminder) {
    Run("PasswordLock");
    auto* pad = dynamic_cast<PasswordLock*>(Puzzle("Box"));
    ASSERT_NE(pad, nullptr);
    int unlocked = 0;
    // Its address serves as the listener's key. The listener holds a reference to the local
    // counter, so the event must not fire after this test body ends.
    static const char kKey = 0;
    pad->onPasswordUnlocked.AddListener(Engine::Callback<>::Make(&kKey, [&unlocked] { ++unlocked; }));
    RuntimeDebugTool::SkipPuzzle();
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(log.Contains("[提醒]"));
}

TEST_F(RuntimeDebugToolTest, TrySkipActsOnlyInAPuzzleViewOfARunningGame) {
    Run("OneSkipPuzzle");
    // Makes sure the view is not the reason for the refusal below, which leaves the play state as
    // the only thing that differs between the two tries.
    ASSERT_NE(views->activeView()->name().find("Puzzle"), std::string::npos);
    Engine::Application::SetIsPlaying(false);
    RuntimeDebugTool::TrySkip();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "編輯器階段無法跳關，請先運行遊戲"));
    EXPECT_TRUE(Calls().empty());

    Engine::Application::SetIsPlaying(true);
    RuntimeDebugTool::TrySkip();
    // Exactly one entry: the refused try was dropped, not kept for later.
    EXPECT_EQ(Calls(), std::vector<std::string>{"Solve"});
}

TEST_F(RuntimeDebugToolTest, TrySkipOutsideAPuzzleViewDoesNothing) {
    Build({{"Box", PuzzleType::Normal, CanvasPuzzle("Box", "OneSkipPuzzle")}});
    Load("Box");
    // The puzzle is loaded but never entered, so the view is still the panorama. Unlike the try
    // while not playing, this one has to stay silent.
    ASSERT_EQ(views->activeView()->name(), "Panorama");
    log.Clear();
    RuntimeDebugTool::TrySkip();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(RuntimeDebugToolTest, SkippingWithoutALoadedPuzzleIsLoggedAndChangesNothing) {
    Build({{"Box", PuzzleType::Normal, CanvasPuzzle("Box", "OneSkipPuzzle")}});
    // Load() is left out on purpose here: the skip must hand back a finished task, so awaiting it
    // cannot hang.
    auto skip = RuntimeDebugTool::SkipPuzzle();
    EXPECT_TRUE(skip.IsCompleted());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(Calls().empty());
}

TEST(RuntimeDebugToolSpeed, StepsByHalfWithinZeroToHundred) {
    struct Case {
        float from;
        bool up;
        float to;
    };
    // A step that would leave the range is refused, not clamped: 0.3 - 0.5 = -0.2 leaves 0.3, and
    // 99.75 + 0.5 = 100.25 leaves 99.75. The ends themselves can be reached, as 0.5 goes to 0 and
    // 99.5 to 100.
    for (const Case& c : std::vector<Case>{{1, true, 1.5f},
                                           {0.3f, false, 0.3f},
                                           {1, false, 0.5f},
                                           {0.5f, false, 0},
                                           {99.75f, true, 99.75f},
                                           {99.5f, true, 100}}) {
        SCOPED_TRACE(testing::Message() << c.from << (c.up ? " up" : " down"));
        Engine::Time::SetTimeScale(c.from);
        c.up ? RuntimeDebugTool::SpeedUp() : RuntimeDebugTool::SpeedDown();
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), c.to);
    }
    // A plain TEST has no fixture to put the time scale back, so it is done here.
    Engine::Time::SetTimeScale(1);
}

}  // namespace
