/*
 * Drives the back manager with logging fake targets and checks the order of leave and enter calls,
 * the stack, the published tops and the input locks. Four fakes write into one shared log, while a
 * subscription collects each top the manager publishes. Push and Pop call the targets' callbacks
 * during the call and settle in a later tick, so tests tick before reading the end state.
 * Push_Function changes the stack at once and calls no callback, which suits setting up a stack. A
 * held task in a fake keeps an operation open so the state halfway can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "tests/FreshWorld.h"
#include "tests/game/Input/BackSystem/FakeBackTarget.h"
#include "tests/game/Input/FakeTransition.h"

using Tarn::Inputs::BackManager;
using Tarn::Inputs::BackPriority;
using Tarn::Inputs::IBackTarget;
using Tarn::Inputs::InputManager;
using Tarn::Inputs::LockType;
using TarnTest::FakeBackTarget;

namespace {

class BackManagerTest : public TarnTest::FreshWorld {
protected:
    BackManagerTest() {
        input = Engine::GameObject::Create("Input")->AddComponent<InputManager>();
        back = BackManager::I();
        transition = TarnTest::UseFakeTransition();
        // Subscribing by itself delivers nothing: the first test finds just the view in tops after
        // its first push.
        seen = back->onBackableChanged().Subscribe([this](IBackTarget* t) { tops.push_back(t); });
    }
    // The lambda captures this and writes to tops, so the subscription ends while the members
    // still exist. The base class is torn down after them.
    ~BackManagerTest() override { seen.Dispose(); }

    // Pushes and lets the enter and leave finish.
    void PushNow(FakeBackTarget& t) {
        back->Push(&t);
        world().Tick();
    }
    // Bottom of the stack first, so the last name is the raw top, ignored targets included.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (IBackTarget* t : back->backableStack()) out.push_back(t->ToString());
        return out;
    }
    // Detaches the task so that nobody has to await it, yet hands back the same task for
    // IsCompleted and GetResult.
    Engine::Task<bool> Start(Engine::Task<bool> task) {
        task.Forget();
        return task;
    }

    // Shared through a pointer, so the entries give one order of calls across all four targets.
    std::vector<std::string> log;
    FakeBackTarget view{"view", BackPriority::View, &log};
    FakeBackTarget bar{"bar", BackPriority::ItemStorage, &log};
    FakeBackTarget menu{"menu", BackPriority::Menu, &log};
    FakeBackTarget dialog{"dialog", BackPriority::Dialog, &log};
    InputManager* input = nullptr;
    BackManager* back = nullptr;
    std::shared_ptr<TarnTest::FakeTransition> transition;
    // Holds a null entry when the manager publishes that no target counts as the top.
    std::vector<IBackTarget*> tops;
    Engine::Rx::Subscription seen;
};

TEST_F(BackManagerTest, PushCallsLeaveThenEnterUnderAClickLockAndJoinsAfterBoth) {
    PushNow(view);
    EXPECT_EQ((std::vector<std::string>{"view.OnEnter"}), log);
    EXPECT_EQ((std::vector<IBackTarget*>{&view}), tops);

    log.clear();
    // The menu's OnEnter now returns a task that stays pending until the source is released below.
    menu.holdEnter.emplace();
    back->Push(&menu);
    EXPECT_EQ((std::vector<std::string>{"view.OnLeave", "menu.OnEnter"}), log);
    EXPECT_EQ(&view, back->Peek());  // not on the stack until both are done
    EXPECT_TRUE(input->IsLock(LockType::Click));
    menu.holdEnter->TrySetResult();
    // The push goes on after the enter in this tick: it puts the menu on the stack and gives back
    // the lock.
    world().Tick();
    EXPECT_EQ(&menu, back->Peek());
    EXPECT_EQ(LockType::None, input->LockType());
    EXPECT_EQ((std::vector<IBackTarget*>{&view, &menu}), tops);
}

TEST_F(BackManagerTest, EqualPrioritiesKeepPushOrderAndLowerOnesSortBelow) {
    PushNow(menu);
    PushNow(dialog);
    EXPECT_EQ(&dialog, back->Peek());
    log.clear();
    PushNow(view);
    // The dialog stays the top, yet it was left and the view entered.
    EXPECT_EQ((std::vector<std::string>{"dialog.OnLeave", "view.OnEnter"}), log);
    // The view was pushed last but has the lower priority, so it lands at the bottom.
    EXPECT_EQ((std::vector<std::string>{"view", "menu", "dialog"}), Names());
    EXPECT_EQ(&dialog, back->Peek());
}

TEST_F(BackManagerTest, PushingTheTopAgainIsCircularButAnIgnoredTargetJoinsTwice) {
    PushNow(view);
    // The macro proves the type of the exception but hides its text, so the same push is repeated
    // below to read the message.
    EXPECT_THROW(back->Push(&view), Engine::InvalidOperationException);
    try {
        back->Push(&view);
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ("Circular detected", e.what());
    }
    // Peek passes over the bar and still reports the view, so pushing the bar a second time is not
    // taken as circular.
    PushNow(bar);
    PushNow(bar);
    EXPECT_EQ((std::vector<std::string>{"view", "bar", "bar"}), Names());
}

TEST_F(BackManagerTest, IgnoredBackpackBarIsOnlyTheRawTop) {
    PushNow(view);
    PushNow(bar);
    EXPECT_EQ(&view, back->Peek());
    EXPECT_TRUE(back->canBack());
    EXPECT_EQ(&bar, back->PeekRaw());
    log.clear();
    // The view was the effective top all along, so removing the bar gives it no new enter.
    back->Pop(&bar);
    world().Tick();
    EXPECT_EQ((std::vector<std::string>{"bar.OnLeave"}), log);  // nobody enters

    back->Clear();
    // Emptied after Clear, so the one entry expected below can come just from the next push.
    tops.clear();
    // Publishes during the call, without a tick. With the bar alone on the stack the published top
    // is null and no back is possible.
    back->Push_Function(&bar);
    EXPECT_EQ(nullptr, back->Peek());
    EXPECT_FALSE(back->canBack());
    EXPECT_EQ((std::vector<IBackTarget*>{nullptr}), tops);
}

TEST_F(BackManagerTest, PoppingTheTopLeavesAtOnceAndEntersTheOneBelow) {
    for (auto* t : {&view, &menu, &dialog}) back->Push_Function(t);
    log.clear();
    // With the leave held open, the log shows that the menu's enter does not wait for the dialog's
    // leave to finish.
    dialog.holdLeave.emplace();
    back->Pop(&dialog);
    EXPECT_EQ((std::vector<std::string>{"dialog.OnLeave", "menu.OnEnter"}), log);
    EXPECT_EQ((std::vector<std::string>{"view", "menu"}), Names());  // off before anything completes
    EXPECT_TRUE(input->IsLock(LockType::Click));
    dialog.holdLeave->TrySetResult();
    world().Tick();
    EXPECT_EQ(LockType::None, input->LockType());
}

TEST_F(BackManagerTest, PopAndPopFunctionOfAnAbsentTarget) {
    Engine::LogCapture capture;
    back->Pop(&menu);  // silently nothing
    back->Pop(nullptr);
    EXPECT_TRUE(capture.Entries().empty());
    tops.clear();
    // Unlike Pop, this variant warns about a target that is not on the stack. Neither changes the
    // top, so nothing is published.
    back->Pop_Function(&menu);
    EXPECT_TRUE(
        capture.Contains(Engine::LogType::Warning, "Try to pop back target menu but not found in stack"));
    EXPECT_TRUE(tops.empty());
}

// A target that pops itself while its back starts (a puzzle the flow pends at once): the back's
// own pop then finds it gone and neither warns nor leaves it twice.
TEST_F(BackManagerTest, ATargetThatPopsItselfDuringItsBackIsNotPoppedAgain) {
    struct SelfPopping : FakeBackTarget {
        using FakeBackTarget::FakeBackTarget;
        BackManager* manager = nullptr;
        Engine::Task<void> OnBackStart() override {
            // The base call comes first so that OnBackStart is logged before the OnLeave that the
            // pop triggers.
            Engine::Task<void> start = FakeBackTarget::OnBackStart();
            manager->Pop(this);
            return start;
        }
    } puzzle{"puzzle", BackPriority::View, &log};
    puzzle.manager = back;
    back->Push_Function(&view);
    // Both targets have the priority View, so the later push becomes the top and gets the back.
    back->Push_Function(&puzzle);
    Engine::LogCapture capture;
    auto done = Start(back->TryBack());
    world().RunFrames(2);
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_TRUE(done.GetResult());
    EXPECT_FALSE(
        capture.Contains(Engine::LogType::Warning, "Try to pop back target puzzle but not found in stack"));
    // One OnLeave for the puzzle, caused by its own pop, and one enter for the view below it.
    EXPECT_EQ((std::vector<std::string>{"puzzle.ReqeustToBack", "puzzle.OnBackStart", "puzzle.OnLeave",
                                        "view.OnEnter"}),
              log);
    EXPECT_EQ((std::vector<std::string>{"view"}), Names());
}

TEST_F(BackManagerTest, TryBackIsRefusedWhileBusyAndQueueBackWaits) {
    back->Push_Function(&view);
    back->Push_Function(&menu);
    // Keeps the first back waiting for the menu's answer, so the manager is still busy when the
    // next two calls arrive.
    menu.holdRequest.emplace();
    auto first = Start(back->TryBack());
    EXPECT_TRUE(back->IsBacking());
    EXPECT_TRUE(input->IsLock(LockType::All));
    auto refused = Start(back->TryBack());
    // The refusal is immediate: it completes with false in the same call and never reaches the
    // menu.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.GetResult());
    auto queued = Start(back->QueueBack());
    menu.holdRequest->TrySetResult(true);
    world().Tick();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    world().RunFrames(3);
    // The queued back asked only after the first had popped the menu.
    EXPECT_EQ(
        (std::vector<std::string>{"menu.ReqeustToBack", "menu.OnBackStart", "menu.OnLeave", "view.OnEnter",
                                  "view.ReqeustToBack", "view.OnBackStart", "view.OnLeave"}),
        log);
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(queued.GetResult());  // then backed out of the view
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(LockType::None, input->LockType());

    // A transition refuses the try without asking anyone; the queued back waits for its end.
    back->Push_Function(&view);
    log.clear();
    transition->playing = true;
    auto during = Start(back->TryBack());
    ASSERT_TRUE(during.IsCompleted());
    EXPECT_FALSE(during.GetResult());
    auto waiting = Start(back->QueueBack());
    // Three frames were enough for the queued back above, so one still pending here is held by the
    // transition.
    world().RunFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(log.empty());
    transition->playing = false;
    world().RunFrames(2);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.GetResult());
}

TEST_F(BackManagerTest, ARefusingTopKeepsTheStackAndHoldsAllOnlyWhileAsked) {
    back->Push_Function(&view);
    back->Push_Function(&menu);
    // Two ways to get no back: the target says no although CanBack is true, or it says yes while
    // CanBack is false.
    for (bool acceptButCannot : {false, true}) {
        menu.acceptBack = acceptButCannot;
        menu.canBack = !acceptButCannot;
        // A fresh source each round, as the one from the round before is already completed.
        menu.holdRequest.emplace();
        auto task = Start(back->TryBack());
        EXPECT_TRUE(input->IsLock(LockType::All));
        menu.holdRequest->TrySetResult(acceptButCannot);
        // No tick in between: releasing the request finishes the back within TrySetResult.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
        EXPECT_EQ(LockType::None, input->LockType());
        EXPECT_FALSE(back->IsBacking());
        EXPECT_EQ((std::vector<std::string>{"view", "menu"}), Names());
    }
}

TEST_F(BackManagerTest, ClearPublishesNothing) {
    PushNow(view);
    tops.clear();
    back->Clear();
    EXPECT_TRUE(tops.empty());
    EXPECT_TRUE(Names().empty());
    // Even the raw top, which counts ignored targets, is null on an empty stack.
    EXPECT_EQ(nullptr, back->PeekRaw());
}

// Whatever a target's callback does wrong, every lock and the backing flag are released.
TEST_F(BackManagerTest, FailingCallbacksReleaseEveryLock) {
    Engine::LogCapture capture;
    // The names must match the fake's own spelling, since it compares them as strings and throws
    // from the callback itself.
    for (const char* where : {"ReqeustToBack", "OnBackStart", "OnLeave"}) {
        // A failed round can leave targets behind, and pushing one that is already the top would
        // throw.
        back->Clear();
        menu.failIn = where;
        back->Push_Function(&view);
        back->Push_Function(&menu);
        auto task = Start(back->TryBack());
        world().Tick();
        ASSERT_TRUE(task.IsCompleted()) << where;
        // The exception reaches the caller as a faulted task instead of being thrown out of
        // TryBack.
        EXPECT_TRUE(task.IsFaulted()) << where;
        EXPECT_EQ(LockType::None, input->LockType()) << where;
        EXPECT_FALSE(back->IsBacking()) << where;
    }
    // A failing enter still lets the pushed target join.
    back->Clear();
    menu.failIn = "OnEnter";
    back->Push(&menu);
    world().Tick();
    EXPECT_EQ(LockType::None, input->LockType());
    EXPECT_EQ(&menu, back->Peek());
}

}  // namespace
