// Tasks that belong to a component, completion sources that go away, and tasks awaiting routines.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {

// The kinds of wait in which OpenAsync can be suspended when its component is destroyed.
enum class Park { Delay, Yield, CompletionSource, OtherTask, EndOfFrame };

struct Door : MonoBehaviour {
    int opened = 0;
    // Empty until OpenAsync is run with Park::CompletionSource.
    std::optional<TaskCompletionSource<void>> source;

    Task<void> OpenAsync(Park park) {
        switch (park) {
            case Park::Delay:
                co_await Delay(10.0f);
                break;
            case Park::Yield:
                // A hundred waits far outlast the few frames that the destruction test runs before
                // its checks, so the task is still suspended when the door goes.
                for (int i = 0; i < 100; ++i) co_await Yield();
                break;
            case Park::CompletionSource:
                source.emplace();
                co_await source->GetTask();
                break;
            case Park::OtherTask:
                co_await Elsewhere();
                break;
            case Park::EndOfFrame:
                for (int i = 0; i < 100; ++i) co_await WaitForEndOfFrame();
                break;
        }
        ++opened;  // touches the component: must never run once it is gone
    }
    // Static, so the task has no door to belong to and keeps running after the door is destroyed.
    static Task<void> Elsewhere() { co_await Delay(10.0f); }
};

// A free function, so it does not end with the door and can record how the awaited task ended. The
// log must outlive the task, which keeps only a pointer to it.
Task<void> Await(Task<void> t, std::vector<std::string>* log) {
    try {
        co_await t;
        log->push_back("done");
    } catch (const OperationCanceledException&) {
        log->push_back("canceled");
    }
}

Door* MakeDoor() {
    return GameObject::Create("door")->AddComponent<Door>();
}

}  // namespace

TEST(TaskLifetimeTest, MemberTaskEndsCanceledSilentlyWithItsComponent) {
    for (Park park : {Park::Delay, Park::Yield, Park::CompletionSource, Park::OtherTask, Park::EndOfFrame}) {
        LogCapture log;
        std::vector<std::string> seen;
        Door* door = MakeDoor();
        // Taken before the tasks are created, so later counts can be compared with it whatever was
        // already pending.
        size_t before = World::Get().PendingTaskCount();
        Task<void> open = door->OpenAsync(park);
        Task<void> waiter = Await(open, &seen);
        // The handle is still queried after this call.
        open.Forget();
        auto source = door->source;  // a copy outlives the door: the task must not wait on it
        Object::Destroy(door->gameObject());
        World::Get().Tick();  // destroyed at the end of this frame
        World::Get().RunFrames(2);
        ASSERT_TRUE(open.IsCompleted()) << static_cast<int>(park);
        EXPECT_TRUE(open.IsCanceled());
        // The waiter must be told once, and by cancellation, not by a normal return.
        EXPECT_EQ((std::vector<std::string>{"canceled"}), seen);
        EXPECT_EQ(0u, log.Count(LogType::Exception));
        // The door's frame is gone already; only the task it awaited runs on.
        EXPECT_EQ(before + (park == Park::OtherTask ? 1 : 0), World::Get().PendingTaskCount());
        if (source) {
            // Cancelling the task left the source itself uncompleted, so it still accepts a
            // result.
            EXPECT_TRUE(source->TrySetResult());  // resumes nobody
        }
        // Enough for the 10 s delay in Elsewhere if a default frame lasts at least 10 / 700, about
        // 0.0143 s.
        World::Get().RunFrames(700);  // past every delay
        EXPECT_EQ(before, World::Get().PendingTaskCount());
    }
}

TEST(TaskLifetimeTest, MemberTaskOfALiveComponentRunsOn) {
    Door* door = MakeDoor();
    Task<void> open = door->OpenAsync(Park::Yield);
    // One frame for each of the 100 yields in OpenAsync, with none to spare.
    World::Get().RunFrames(100);
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_FALSE(open.IsFaulted());
    EXPECT_EQ(1, door->opened);
}

TEST(TaskLifetimeTest, DroppedCompletionSourceCancelsItsWaitersAndFreesTheirFrames) {
    LogCapture log;
    std::vector<std::string> seen;
    size_t before = World::Get().PendingTaskCount();
    // Declared outside the block so that the waiting task can be examined after the source is
    // gone.
    Task<void> waiter;
    {
        // Both handles to the source leave scope together. The waiter holds only the task, and
        // that must not keep the source alive, or the cancellation would never come.
        TaskCompletionSource<void> source;
        auto copy = source;
        waiter = Await(source.GetTask(), &seen);
    }
    EXPECT_TRUE(seen.empty());  // told at the scheduler's next pass, not inside the destructor
    World::Get().Tick();
    EXPECT_EQ((std::vector<std::string>{"canceled"}), seen);
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(before, World::Get().PendingTaskCount());
    EXPECT_EQ(0u, log.Count(LogType::Exception));
}

// A task that awaits a routine learns how it ended: a normal end returns, an exception is passed
// on, and a stop or a lost host arrives as cancellation.
TEST(TaskLifetimeTest, TaskAwaitsARoutineToItsEnd) {
    struct Host : MonoBehaviour {};
    enum class End { Finishes, Throws, Stopped, HostDestroyed, HostInactive };
    struct Steps {
        static Routine Frames(int n, bool fail) {
            for (int i = 0; i < n; ++i) co_await NextFrame{};
            if (fail) throw std::runtime_error("routine failed");
        }
        static Task<std::string> Outcome(MonoBehaviour* host, Routine r) {
            // Turns each way of ending into a string. Cancellation is caught ahead of
            // std::exception, so it gives "canceled" and not the text of an exception.
            try {
                co_await AwaitRoutine(host, std::move(r));
                co_return "finished";
            } catch (const OperationCanceledException&) {
                co_return "canceled";
            } catch (const std::exception& e) {
                co_return e.what();
            }
        }
    };
    struct Case {
        End end;
        const char* outcome;
    };
    const Case cases[] = {{End::Finishes, "finished"},
                          {End::Throws, "routine failed"},
                          {End::Stopped, "canceled"},
                          {End::HostDestroyed, "canceled"},
                          {End::HostInactive, "canceled"}};
    for (const auto& c : cases) {
        LogCapture log;
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        // Set before the task is created, so the routine meets a host that is already inactive and
        // cannot start on it.
        if (c.end == End::HostInactive) host->gameObject()->SetActive(false);
        Task<std::string> t = Steps::Outcome(host, Steps::Frames(3, c.end == End::Throws));
        // No frame has run yet, so the task must already be waiting on its routine by now. If it
        // began only at the next tick, there would be nothing to stop and the outcome would be
        // "finished".
        if (c.end == End::Stopped) host->StopAllCoroutines();
        if (c.end == End::HostDestroyed) Object::Destroy(host->gameObject());
        // Five frames are more than the 3 waits in Frames need, so a routine that is left alone
        // finishes.
        World::Get().RunFrames(5);
        ASSERT_TRUE(t.IsCompleted()) << c.outcome;
        EXPECT_EQ(c.outcome, t.GetResult());
    }
}

TEST(TaskLifetimeTest, TaskAwaitsAStartedCoroutineUntilItEndsOrStops) {
    struct Host : MonoBehaviour {};
    struct Steps {
        static Routine Frames(int n) {
            for (int i = 0; i < n; ++i) co_await NextFrame{};
        }
        static Task<void> WaitFor(Coroutine c) { co_await c; }
    };
    for (bool stop : {false, true}) {
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        // With 100 frames the routine cannot end by itself within the 3 frames run here, so only
        // the stop can complete the task. With 2 it ends on its own, but not in the first tick.
        Coroutine c = host->StartCoroutine(Steps::Frames(stop ? 100 : 2));
        Task<void> t = Steps::WaitFor(c);
        World::Get().Tick();
        EXPECT_FALSE(t.IsCompleted());
        if (stop) host->StopCoroutine(c);
        World::Get().RunFrames(2);
        EXPECT_TRUE(t.IsCompleted()) << stop;
        // Being stopped is not an error for the waiting task. Whether it counts as canceled is not
        // checked here.
        EXPECT_FALSE(t.IsFaulted());
    }
}
