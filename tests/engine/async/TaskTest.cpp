/*
 * Exercises coroutine tasks against the engine loop by hand. Helper coroutines append to a shared
 * log at the points they reach, and the tests compare that log and the tasks' states before and
 * after running frames on the World singleton. A coroutine body runs inside the call that creates
 * it up to its first wait; waits on time, frames or a condition then move on only when the World
 * ticks, while a completion source resumes its awaiters inside the call that sets it. Tests that
 * compare the log clear it first, since it lives for the whole process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
std::vector<std::string> g_log;

// Has no co_await, so the body finishes inside the call and the returned task is already complete.
Task<int> Immediate() {
    g_log.push_back("immediate");
    co_return 7;
}
// Logs "before" inside the call and "after@N" on resuming, where N is the frame count at that
// moment, so the log shows which frame ended the wait. When the token is canceled the wait throws,
// so neither the second log line nor the return is reached.
Task<int> Delayed(float seconds, bool unscaled, CancellationToken token) {
    g_log.push_back("before");
    co_await Delay(seconds, unscaled, token);
    g_log.push_back("after@" + std::to_string(Time::frameCount()));
    co_return 1;
}
// Mixes a task that is complete when awaited with one that has to wait: 7 + 1 logs "sum=8".
Task<void> Chain() {
    int a = co_await Immediate();
    int b = co_await Delayed(0.1f, false, {});
    g_log.push_back("sum=" + std::to_string(a + b));
}
Task<void> Fails() {
    // Suspends first, so that the throw comes out of a later tick and not out of the call that
    // starts the task.
    co_await Yield();
    throw std::runtime_error("task failed");
}
}  // namespace

TEST(TaskTest, RunsSynchronouslyUntilItsFirstWait) {
    g_log.clear();
    Task<int> t = Immediate();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(7, t.GetResult());
    // No frame runs in this test, so the delay cannot elapse and the body stays parked just after
    // logging "before".
    Task<int> d = Delayed(0.1f, false, {});
    EXPECT_EQ((std::vector<std::string>{"immediate", "before"}), g_log);
    EXPECT_FALSE(d.IsCompleted());
}

TEST(TaskTest, DelaysInScaledAndUnscaledTime) {
    g_log.clear();
    // At half speed a 0.25 s frame adds 0.125 s of scaled time. The unscaled wait of 0.5 s ends on
    // frame 2 (2 x 0.25) and the scaled one on frame 4 (4 x 0.125). These values are exact in
    // binary floating point, so no rounding shifts the frame on which a wait ends.
    Time::SetTimeScale(0.5f);
    Task<int> scaled = Delayed(0.5f, false, {});
    Task<int> unscaled = Delayed(0.5f, true, {});
    World::Get().RunFrames(2, 0.25f);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
    World::Get().RunFrames(2, 0.25f);
    EXPECT_TRUE(scaled.IsCompleted());
    EXPECT_EQ((std::vector<std::string>{"before", "before", "after@2", "after@4"}), g_log);
}

TEST(TaskTest, AwaitChainsAndWhenAll) {
    g_log.clear();
    Task<void> c = Chain();
    World::Get().RunFrames(10, 0.05f);
    ASSERT_TRUE(c.IsCompleted());
    EXPECT_EQ("sum=8", g_log.back());
    // The joined task takes as long as its slowest part: after two frames the one-frame delay is
    // over but the three-frame one is not, and the third tick completes both.
    Task<void> all = WhenAll(std::vector<Task<void>>{DelayFrame(1), DelayFrame(3)});
    World::Get().RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    World::Get().Tick();
    EXPECT_TRUE(all.IsCompleted());
}

// Cancel only marks the token. The waiting coroutine is resumed by the next tick, where the await
// throws; the task then counts as completed as well as canceled, and GetResult rethrows. The log
// holding just "before" shows that nothing after the await ran.
TEST(TaskTest, CancellationResumesWithCanceledException) {
    g_log.clear();
    CancellationTokenSource cts;
    Task<int> t = Delayed(10.0f, false, cts.Token());
    World::Get().Tick();
    cts.Cancel();
    EXPECT_FALSE(t.IsCompleted());  // seen at the scheduler's next pass
    World::Get().Tick();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.GetResult(), OperationCanceledException);
    EXPECT_EQ((std::vector<std::string>{"before"}), g_log);
}

TEST(TaskTest, ForgottenTaskLogsItsException) {
    LogCapture log;
    // Nobody holds the task after Forget, so its exception can reach no awaiter and goes to the
    // log instead. The count is still 0 here because the body is suspended at its Yield; the tick
    // resumes it into the throw.
    Fails().Forget();
    EXPECT_EQ(0u, log.Count(LogType::Exception));
    World::Get().Tick();
    EXPECT_EQ(1u, log.Count(LogType::Exception));
    EXPECT_TRUE(log.Contains("task failed"));
}

// Two waits that end for different reasons: a condition polled by the loop, which needs a tick
// after the flag changes, and a completion source, which needs no tick at all.
TEST(TaskTest, WaitUntilAndCompletionSource) {
    bool ready = false;
    struct Steps {
        // Takes a pointer because the flag changes while the coroutine is suspended; the flag must
        // outlive the task. The predicate is a named local, so it lives in the coroutine frame for
        // as long as the wait does.
        static Task<void> Until(bool* r) {
            auto ready = [r] { return *r; };
            co_await WaitUntilTask(ready);
        }
        static Task<int> Await(Task<int> t) { co_return co_await t; }
    };
    Task<void> u = Steps::Until(&ready);
    World::Get().RunFrames(3);
    EXPECT_FALSE(u.IsCompleted());
    ready = true;
    World::Get().Tick();
    EXPECT_TRUE(u.IsCompleted());
    EXPECT_TRUE(Steps::Until(&ready).IsCompleted());  // already true: no wait

    TaskCompletionSource<int> tcs;
    Task<int> awaiting = Steps::Await(tcs.GetTask());
    EXPECT_FALSE(awaiting.IsCompleted());
    // The first result wins. The second call returns false and leaves 5 in place, and the awaiter
    // has its value without a tick in between.
    EXPECT_TRUE(tcs.TrySetResult(5));
    EXPECT_FALSE(tcs.TrySetResult(6));
    EXPECT_EQ(5, awaiting.GetResult());
}

// The count is compared with exactly 1, so this holds only if no other task is pending when the
// test starts. Shutdown empties the list without waiting out the 100 seconds.
TEST(TaskTest, ShutdownDropsPendingTasks) {
    Task<int> t = Delayed(100.0f, false, {});
    EXPECT_EQ(1u, World::Get().PendingTaskCount());
    World::Get().Shutdown();
    EXPECT_EQ(0u, World::Get().PendingTaskCount());
}

// A task can be copied and awaited many times, with each copy referring to the same result. The
// helpers are static functions that take all they use as parameters, because a coroutine keeps its
// parameters in its own frame across a suspension.
TEST(TaskTest, EveryAwaiterOfATaskResumesAndNamedTasksKeepTheirResult) {
    struct Steps {
        static Task<std::string> Word(TaskCompletionSource<std::string> source) {
            co_return co_await source.GetTask();
        }
        static Task<std::string> Twice(Task<std::string> t) {
            std::string a = co_await t;
            std::string b = co_await t;  // the second await sees the same value
            co_return a + "+" + b;
        }
        static Task<void> All(std::vector<Task<void>> tasks, int* done) {
            co_await WhenAll(std::move(tasks));
            ++*done;
        }
    };
    TaskCompletionSource<std::string> source;
    Task<std::string> word = Steps::Word(source);
    Task<std::string> sameSource = Steps::Word(source);
    Task<std::string> first = Steps::Twice(word);
    Task<std::string> second = Steps::Twice(word);
    // The same task listed twice yields one entry for each listing, so two strings come back.
    Task<std::vector<std::string>> both = WhenAll(std::vector<Task<std::string>>{word, word});
    // One call completes the whole graph: the source resumes both Word tasks, and the completion
    // of word resumes both Twice tasks and the joined one. No tick is run before the checks.
    source.TrySetResult(std::string("door"));
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && both.IsCompleted());
    EXPECT_EQ("door+door", first.GetResult());
    EXPECT_EQ("door+door", second.GetResult());
    EXPECT_EQ((std::vector<std::string>{"door", "door"}), both.GetResult());
    EXPECT_EQ("door", sameSource.GetResult());

    TaskCompletionSource<void> gate;
    int done = 0;
    Task<void> a = Steps::All({gate.GetTask()}, &done);
    // Listing the same gate twice must neither hang the join nor finish it twice: each All adds
    // one to the counter, giving 2 in total.
    Task<void> b = Steps::All({gate.GetTask(), gate.GetTask()}, &done);
    gate.TrySetResult();
    EXPECT_EQ(2, done);
}

// Runs the same checks for a wait on a task and for a wait on its source, which must treat the
// token alike.
TEST(TaskTest, AwaitingATaskOrACompletionSourceTakesAToken) {
    struct Steps {
        static Task<int> Through(Task<int> t, CancellationToken token) {
            co_return co_await t.WaitAsync(token);
        }
        static Task<int> ThroughSource(TaskCompletionSource<int> s, CancellationToken token) {
            co_return co_await s.WaitAsync(token);
        }
    };
    for (bool viaSource : {false, true}) {
        TaskCompletionSource<int> source;
        CancellationTokenSource cts;
        Task<int> waiting = viaSource ? Steps::ThroughSource(source, cts.Token())
                                      : Steps::Through(source.GetTask(), cts.Token());
        // Waits on the same source with a default token, so the cancellation must pass it by and
        // it still receives the 3 set below.
        Task<int> untouched = Steps::Through(source.GetTask(), {});
        cts.Cancel();
        EXPECT_FALSE(waiting.IsCompleted());  // told at the scheduler's next pass
        World::Get().Tick();
        EXPECT_TRUE(waiting.IsCanceled()) << viaSource;
        EXPECT_FALSE(source.GetTask().IsCompleted());  // the token ends the wait, not the task
        source.TrySetResult(3);
        EXPECT_EQ(3, untouched.GetResult());
        // A token canceled before the wait begins ends it inside the call, with no tick, although
        // the source is still pending.
        CancellationTokenSource late;
        late.Cancel();
        TaskCompletionSource<int> pending;
        EXPECT_TRUE(Steps::Through(pending.GetTask(), late.Token()).IsCanceled());  // at once
        // The source already holds 3 here, so the wait returns it at once; the fresh token is
        // never canceled.
        EXPECT_EQ(3, Steps::Through(source.GetTask(), CancellationTokenSource().Token()).GetResult());
    }
}
