/*
 * Runs delayed and repeating calls, stopwatches and a benchmark logger against simulated time,
 * moved on by ticking the world or by a substitute clock. Delayed calls belong to an owner and end
 * when they are cancelled or when that owner's life ends. The tests therefore check both the
 * number of calls and what is left behind, in timer components and registered owners.
 */
#include <gtest/gtest.h>

#include <new>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "framework/Utilities/InvokeManager.h"
#include "framework/Utilities/StopWatch.h"

using namespace Engine;
using namespace Basalt;

namespace {
// A minimal owner outside the component system. Its lifetime member ends with it, which is how its
// pending calls come to be dropped.
struct Owner {
    Lifetime life;
    const Lifetime& GetLifetime() const { return life; }
};
// Timers are components on the manager's own object, so counting them there reveals any that were
// left over.
int TimerComponents() {
    return static_cast<int>(InvokeManager::I()->gameObject()->GetComponents<Timer>().size());
}
}  // namespace

TEST(TimerTest, OneShotFiresOnceAfterItsTimeAndLeavesItsOwner) {
    Owner owner;
    int calls = 0;
    InvokeManager::I()->Invoke(
        &owner, [&] { ++calls; }, 0.5f);
    World::Get().RunFor(0.35f, 0.1f);  // 0.4 s
    EXPECT_EQ(0, calls);
    // Brings the clock past 0.5 s; the further second below shows that the call is not repeated.
    World::Get().RunFor(0.3f, 0.1f);
    EXPECT_EQ(1, calls);
    World::Get().RunFor(1.0f, 0.1f);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0, TimerComponents());
    EXPECT_FALSE(InvokeManager::I()->HasInvoker(&owner));
}

TEST(TimerTest, StoppedGameTimeNeverFires) {
    Owner owner;
    int calls = 0;
    InvokeManager::I()->Invoke(
        &owner, [&] { ++calls; }, 0.1f);
    // The world still ticks, but game time stands still, and the delay is measured in game time.
    Time::SetTimeScale(0);
    World::Get().RunFor(2.0f, 0.1f);
    EXPECT_EQ(0, calls);
}

TEST(TimerTest, CancelStopsEveryCallOfThatOwnerOnly) {
    Owner a, b;
    int callsA = 0, callsB = 0;
    auto* m = InvokeManager::I();
    m->Invoke(
        &a, [&] { ++callsA; }, 0.2f);
    m->InvokeRepeating(
        &a, [&] { ++callsA; }, 0.1f, 0.1f);
    m->Invoke(
        &b, [&] { ++callsB; }, 0.2f);
    // Advances by less than the shortest delay, so all three timers exist and none has fired when
    // the cancel comes.
    World::Get().Tick(0.05f);
    EXPECT_EQ(3, TimerComponents());
    InvokeManager::Cancel(&a);
    InvokeManager::Cancel(&a);  // nothing left: no effect
    World::Get().RunFor(1.0f, 0.1f);
    EXPECT_EQ(0, callsA);
    EXPECT_EQ(1, callsB);
    EXPECT_EQ(0, TimerComponents());
}

TEST(TimerTest, RepeatingCallWithArgumentsGetsTheSameArrayEachTime) {
    Owner owner;
    std::vector<const ObjectArray*> seen;
    std::vector<float> times;
    InvokeManager::I()->InvokeRepeating(
        &owner,
        [&](const ObjectArray& parms) {
            // Keeps the address, not the contents: equal addresses later show that one array
            // serves all calls.
            seen.push_back(&parms);
            times.push_back(Time::time());
            EXPECT_EQ(42, std::any_cast<int>(parms.at(0)));
        },
        0.2f, 0.5f, ObjectArray{42});
    // Covers the calls due at 0.2, 0.7 and 1.2 s and ends before the fourth at 1.7 s.
    World::Get().RunFor(1.35f, 0.1f);
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_NEAR(0.2f, times[0], 1e-4);
    EXPECT_NEAR(0.7f, times[1], 1e-4);
    EXPECT_NEAR(1.2f, times[2], 1e-4);
    InvokeManager::I()->Clear();
    World::Get().RunFor(1.0f, 0.1f);
    EXPECT_EQ(3u, seen.size());
    EXPECT_FALSE(InvokeManager::I()->HasInvoker(&owner));
}

TEST(TimerTest, AnOwnerMadeWhereAGoneOneStoodInheritsNothing) {
    // Raw storage forces the second owner onto the first one's address. Objects placed in it are
    // not destroyed automatically, hence the explicit destructor calls.
    alignas(Owner) unsigned char slot[sizeof(Owner)];
    Owner* first = new (slot) Owner;
    int calls = 0;
    InvokeManager::I()->Invoke(
        first, [&] { ++calls; }, 0.2f);
    InvokeManager::I()->InvokeRepeating(
        first, [&] { ++calls; }, 0.1f, 0.1f);
    first->~Owner();
    Owner* second = new (slot) Owner;  // the same address, another owner
    // An owner must be recognised by its lifetime and not by its address alone, or the new one
    // would inherit the old one's timers.
    EXPECT_FALSE(InvokeManager::I()->HasInvoker(second));
    EXPECT_EQ(0u, InvokeManager::I()->TimerCount(second));
    World::Get().RunFor(1.0f, 0.1f);
    EXPECT_EQ(0, calls);  // the gone owner's calls are not made
    second->~Owner();

    // A component owner: its calls stop with its destruction.
    auto* comp = GameObject::Create("owner")->AddComponent<MonoBehaviour>();
    InvokeManager::I()->InvokeRepeating(
        comp, [&] { ++calls; }, 0.1f, 0.1f);
    World::Get().RunFor(0.25f, 0.1f);
    EXPECT_GT(calls, 0);
    Object::Destroy(comp->gameObject());
    World::Get().Tick(0.1f);  // processes the destruction
    // Taken after the destruction has been processed, so a call made during that last tick does
    // not upset the comparison.
    const int atDestruction = calls;
    World::Get().RunFor(1.0f, 0.1f);
    EXPECT_EQ(atDestruction, calls);
}

TEST(TimerTest, RemoveGameObjectDestroysEachObject) {
    Ref<GameObject> a(GameObject::Create("a"));
    Ref<GameObject> b(GameObject::Create("b"));
    // Only requests the destruction; the objects are gone once the world has ticked.
    InvokeManager::RemoveGameObject(ObjectArray{a.get(), b.get()});
    World::Get().Tick();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(TimerTest, StopWatchLapsAndTotal) {
    StopWatch w;
    w.Start();
    World::Get().RunFor(1.0f, 0.25f);
    w.Stop();
    World::Get().RunFor(1.0f, 0.25f);
    // Stopping again without a new start records another lap from the same start, so the laps are
    // 1 s and 2 s, and the total adds them up to 3 s.
    w.Stop();
    ASSERT_EQ(2u, w.Ticks().size());
    EXPECT_FLOAT_EQ(1.0f, w.Ticks()[0]);
    EXPECT_FLOAT_EQ(2.0f, w.Ticks()[1]);
    EXPECT_FLOAT_EQ(3.0f, w.Total());
}

TEST(TimerTest, RealtimeStopWatchRecordsTheLapAtPauseAndRestartsOnResume) {
    auto* w = StopWatchWithRealtime::Create();
    World::Get().RunFor(2.0f, 0.25f);
    // Pausing closes the first lap. The second that passes before the resume belongs to no lap,
    // because the watch starts afresh on resume.
    World::Get().SendApplicationPause(true);
    World::Get().RunFor(1.0f, 0.25f);
    World::Get().SendApplicationPause(false);
    World::Get().RunFor(0.5f, 0.25f);
    w->Stop();
    ASSERT_EQ(2u, w->Watch().Ticks().size());
    EXPECT_FLOAT_EQ(1.75f, w->Watch().Ticks()[0]);  // started in the first frame, at 0.25 s
    EXPECT_FLOAT_EQ(0.5f, w->Watch().Ticks()[1]);
    // Watches the object, since finishing destroys it along with the watch component.
    Ref<GameObject> go(w->gameObject());
    w->Finish();
    World::Get().Tick();
    EXPECT_FALSE(go);
}

TEST(TimerTest, BenchmarkHelperDropsHours) {
    struct Case {
        double elapsed;
        const char* line;
    };
    // 3675 s is 1 h 1 min 15 s; the hour is left out and 01:15 remains.
    const Case cases[] = {{75.5, "load benchmark: 01:15.500"}, {3675.0, "load benchmark: 01:15.000"}};
    for (const auto& c : cases) {
        LogCapture log;
        double now = 100.0;
        // The clock must be in place before the helper is constructed, as timing starts there. It
        // reads the local variable by reference, so adding to that variable makes time pass;
        // starting at 100 shows that only the difference counts.
        BenchmarkHelper::SetClock([&] { return now; });
        BenchmarkHelper b("load");
        now += c.elapsed;
        b.Finish();
        EXPECT_EQ((std::vector<std::string>{c.line}), log.Messages());
    }
}
