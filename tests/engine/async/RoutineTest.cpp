/*
 * Pins down in which frame a coroutine routine starts, resumes and stops. The small routines
 * append marks with the frame number to a shared log, the tests start them on a host component and
 * tick the world by hand, and the log then shows both order and timing. Because the log is global,
 * a test clears it before it starts routines. Expected strings with fixed numbers such as
 * "child@0" also need the frame count to be 0 when the test begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
// Adds no behaviour; it is there because a routine is started on a component and ends with it.
struct Host : MonoBehaviour {};
std::vector<std::string> g_log;

// Joins the name and the current frame, so "end" marked in frame 4 is logged as "end@4".
void Mark(const std::string& what) {
    g_log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

Routine WaitSeconds(float s) {
    Mark("begin");
    co_await WaitForSeconds{s};
    Mark("end");
}
Routine WaitFrame() {
    Mark("begin");
    co_await NextFrame{};
    Mark("end");
}
// Parent awaits this one, and its two marks show when control enters the child and when it goes
// back to the parent.
Routine Child() {
    Mark("child");
    co_await NextFrame{};
    Mark("child-end");
}
Routine Parent() {
    Mark("parent");
    co_await Child();
    Mark("parent-resumed");
}
// The second wait begins while the end of a frame is being handled, and must last until the next
// frame's end instead of resuming in the same one.
Routine EndOfFrameWaiter() {
    co_await EndOfFrame{};
    Mark("eof");
    co_await EndOfFrame{};
    Mark("eof2");
}
// The wait comes first so that the exception is raised inside a later tick and not inside
// StartCoroutine.
Routine ThrowsAtSecondStep() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}
// Has no end of its own, so only stopping it or losing its host ends it. It marks once at the
// start and once for each frame after that.
Routine Forever() {
    for (;;) {
        Mark("tick");
        co_await NextFrame{};
    }
}

Host* MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}
}  // namespace

TEST(RoutineTest, FirstStepRunsAtOnceAndWaitsResumeOnLaterFrames) {
    struct Case {
        float timeScale;
        float seconds;
        int framesToResume;  // at 0.25 s per frame
    };
    // Frames are the wait divided by scaled frame time: 0.5 / (0.25 * 1) = 2, and 0.5 / (0.25 *
    // 0.5) = 4.
    const Case cases[] = {
        {1.0f, 0.0f, 1},  // zero seconds still waits a frame
        {1.0f, 0.5f, 2},
        {0.5f, 0.5f, 4},  // 0.5 s of game time is 1 s of real time
    };
    for (const auto& c : cases) {
        g_log.clear();
        Time::SetTimeScale(c.timeScale);
        // Earlier cases have already advanced the frame count, so the expectations are relative to
        // this value.
        int start = Time::frameCount();
        MakeHost()->StartCoroutine(WaitSeconds(c.seconds));
        ASSERT_EQ(1u, g_log.size());
        EXPECT_EQ("begin@" + std::to_string(start), g_log[0]);
        // The limit of 10 ticks turns a routine that never resumes into a failed size check
        // instead of an endless loop.
        for (int i = 0; i < 10 && g_log.size() < 2; ++i) World::Get().Tick(0.25f);
        ASSERT_EQ(2u, g_log.size());
        EXPECT_EQ("end@" + std::to_string(start + c.framesToResume), g_log[1])
            << c.timeScale << " " << c.seconds;
    }
}

TEST(RoutineTest, SecondsWaitIsFrozenAtTimeScaleZero) {
    g_log.clear();
    Time::SetTimeScale(0);
    MakeHost()->StartCoroutine(WaitSeconds(0.1f));
    // Two seconds of real time pass, 20 times the wait, yet none of it counts as game time.
    World::Get().RunFrames(20, 0.1f);
    EXPECT_EQ(1u, g_log.size());
    Time::SetTimeScale(1);
    World::Get().RunFrames(2, 0.1f);
    EXPECT_EQ(2u, g_log.size());
}

TEST(RoutineTest, NestedRoutineResumesParentInTheSamePhase) {
    g_log.clear();
    MakeHost()->StartCoroutine(Parent());
    // Both marks are there before the first tick: awaiting a routine runs it at once up to its own
    // first wait.
    EXPECT_EQ((std::vector<std::string>{"parent@0", "child@0"}), g_log);
    World::Get().Tick();
    EXPECT_EQ((std::vector<std::string>{"parent@0", "child@0", "child-end@1", "parent-resumed@1"}), g_log);
}

TEST(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    g_log.clear();
    struct Late : MonoBehaviour {
        void LateUpdate() override { Mark("late"); }
    };
    auto* h = MakeHost();
    h->gameObject()->AddComponent<Late>();
    World::Get().Tick();  // Late starts
    g_log.clear();
    h->StartCoroutine(EndOfFrameWaiter());  // between frames: the next frame's end
    World::Get().Tick();
    World::Get().Tick();
    // Frame 1 went to starting Late, so the numbers begin at 2. In both frames LateUpdate comes
    // before the routine.
    EXPECT_EQ((std::vector<std::string>{"late@2", "eof@2", "late@3", "eof2@3"}), g_log);
}

TEST(RoutineTest, StopsSilentlyWhenDeactivatedDestroyedOrStopped) {
    enum class How { Deactivate, Destroy, StopHandle, StopAll };
    for (How how : {How::Deactivate, How::Destroy, How::StopHandle, How::StopAll}) {
        g_log.clear();
        Host* h = MakeHost();
        Coroutine c = h->StartCoroutine(Forever());
        World::Get().Tick();
        // One mark from the start and one from the tick.
        ASSERT_EQ(2u, g_log.size());
        switch (how) {
            case How::Deactivate:
                h->gameObject()->SetActive(false);
                break;
            case How::Destroy:
                Object::Destroy(h->gameObject());
                // Destroy takes effect during a tick, so this case needs one before the routine
                // can be expected to be gone.
                World::Get().Tick();
                break;
            case How::StopHandle:
                h->StopCoroutine(c);
                break;
            case How::StopAll:
                h->StopAllCoroutines();
                break;
        }
        // Counted after the switch, because the tick in the Destroy case may still let the routine
        // mark once more.
        size_t after = g_log.size();
        World::Get().RunFrames(3);
        EXPECT_EQ(after, g_log.size());
        // The handle is still usable here, even when its host has been destroyed.
        EXPECT_FALSE(c.IsRunning());
        if (how == How::Deactivate) {
            // Reactivating does not bring it back.
            h->gameObject()->SetActive(true);
            World::Get().RunFrames(2);
            EXPECT_EQ(after, g_log.size());
        }
    }
}

TEST(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    LogCapture log;
    g_log.clear();
    Host* h = MakeHost();
    h->StartCoroutine(ThrowsAtSecondStep());
    h->StartCoroutine(Forever());
    World::Get().RunFrames(3);
    EXPECT_EQ(1u, log.Count(LogType::Exception));
    EXPECT_TRUE(log.Contains("routine failed"));
    // Forever is started after the failing routine on the same host and still marks 1 + 3 = 4
    // times.
    EXPECT_EQ(4u, g_log.size());
}

TEST(RoutineTest, CannotStartOnInactiveObject) {
    LogCapture log;
    g_log.clear();
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    Coroutine c = h->StartCoroutine(WaitFrame());
    EXPECT_FALSE(c.IsRunning());
    // WaitFrame marks before its first wait, so an empty log proves that neither creating the
    // routine nor trying to start it ran the body.
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST(RoutineTest, WaitUntilAndWaitingOnAnotherStartedRoutine) {
    g_log.clear();
    bool flag = false;
    Host* a = MakeHost();
    Host* b = MakeHost();
    struct Steps {
        static Routine Waiter(bool* f) {
            // The lambda copies the pointer, not the value, so a later change of the flag is seen.
            // The flag must outlive the routine.
            auto set = [f] { return *f; };
            co_await WaitUntil{set};
            Mark("until");
        }
        static Routine Outer(Host* other) {
            co_await other->StartCoroutine(WaitFrame());
            Mark("outer");
        }
    };
    a->StartCoroutine(Steps::Waiter(&flag));
    World::Get().RunFrames(2);
    EXPECT_TRUE(g_log.empty());
    flag = true;
    World::Get().Tick();
    EXPECT_EQ((std::vector<std::string>{"until@3"}), g_log);
    g_log.clear();
    a->StartCoroutine(Steps::Outer(b));
    World::Get().Tick();
    // The inner routine runs on b and the outer on a, yet the outer resumes in frame 4, the very
    // frame in which the inner ends.
    EXPECT_EQ((std::vector<std::string>{"begin@3", "end@4", "outer@4"}), g_log);
}

TEST(RoutineTest, WaitersOfAStoppedRoutineResumeAtTheNextPass) {
    enum class How { StopHandle, StopAll, DestroyHost, DeactivateHost };
    struct Steps {
        static Routine WaitOn(Coroutine c) {
            // A stopped routine releases its waiter normally: the mark below is reached without an
            // exception.
            co_await c;
            Mark("waiter");
        }
    };
    for (How how : {How::StopHandle, How::StopAll, How::DestroyHost, How::DeactivateHost}) {
        g_log.clear();
        Host* target = MakeHost();
        Host* waiter = MakeHost();
        Coroutine forever = target->StartCoroutine(Forever());
        waiter->StartCoroutine(Steps::WaitOn(forever));
        World::Get().Tick();
        g_log.clear();
        switch (how) {
            case How::StopHandle:
                target->StopCoroutine(forever);
                break;
            case How::StopAll:
                target->StopAllCoroutines();
                break;
            case How::DestroyHost:
                Object::Destroy(target->gameObject());
                break;
            case How::DeactivateHost:
                target->gameObject()->SetActive(false);
                break;
        }
        World::Get().RunFrames(2);
        // Counts only the waiter's marks, since Forever may mark again before its host is
        // destroyed. Exactly one means the waiter was neither forgotten nor resumed twice.
        EXPECT_EQ(1, std::count_if(g_log.begin(), g_log.end(),
                                   [](const std::string& e) { return e.rfind("waiter@", 0) == 0; }))
            << static_cast<int>(how);
    }
}

// Only routine waits may be awaited in a routine: the others do not compile there.
static_assert(detail::RoutineWait<NextFrame> && detail::RoutineWait<EndOfFrame> &&
              detail::RoutineWait<WaitForSeconds> && detail::RoutineWait<WaitForSecondsRealtime> &&
              detail::RoutineWait<WaitUntil> && detail::RoutineWait<WaitWhile> &&
              detail::RoutineWait<Routine> && detail::RoutineWait<Coroutine>);
