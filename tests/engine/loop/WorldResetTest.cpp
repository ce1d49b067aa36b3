/*
 * Fills the world with objects, scenes, hooks, coroutines, tweens and changed settings, then
 * checks that World::Reset leaves none of it behind. Each test counts through pointers or
 * references to its own locals, so anything that survived the reset would show up as a changed
 * count. After the reset the world must be able to run frames again, with its clock back at zero.
 */
#include <gtest/gtest.h>

#include "engine/async/Routine.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

// Both pointers must be set before a handler can run, since the handlers write through them
// without a check.
struct Tracker : MonoBehaviour {
    int* destroyed = nullptr;
    int* quits = nullptr;
    void OnDestroy() override { ++*destroyed; }
    void OnApplicationQuit() override { ++*quits; }
};

struct FrameGuard {
    int* released;
    ~FrameGuard() { ++*released; }
};

// The loop does not end by itself, so the guard inside the coroutine is destroyed only when the
// coroutine's frame is, and the count shows whether it was freed.
Routine Forever(int* released) {
    FrameGuard guard{released};
    while (true) co_await NextFrame();
}

class WorldResetTest : public TarnTest::FreshWorld {};

}  // namespace

TEST_F(WorldResetTest, EverythingTheWorldHoldsGoes) {
    int destroyed = 0, quits = 0, released = 0, hookRuns = 0, deferredRuns = 0;
    SceneManager::RegisterScene("Level", [](Scene) { GameObject::Create("inLevel"); });
    SceneManager::LoadScene("Level");
    auto* t = GameObject::Create("tracker")->AddComponent<Tracker>();
    t->destroyed = &destroyed;
    t->quits = &quits;
    // Takes the tracker out of reach of scene unloading, so the reset has to find it by other
    // means.
    Object::DontDestroyOnLoad(t);
    t->StartCoroutine(Forever(&released));
    world().AddHook(FramePhase::AfterUpdate, [&hookRuns] { ++hookRuns; });
    world().CallLater([&deferredRuns] { ++deferredRuns; }, DeferTo::NextFrame);
    Time::SetTimeScale(0.5f);
    world().RunFrames(3);
    ASSERT_EQ(3, hookRuns);

    world().Reset();
    EXPECT_EQ(0, destroyed);  // as at the end of a process: no handler runs
    EXPECT_EQ(0, quits);
    EXPECT_EQ(1, released);
    EXPECT_EQ(0u, world().ObjectCount());
    EXPECT_EQ(1, SceneManager::sceneCount());
    EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
    EXPECT_FALSE(SceneManager::HasScene("Level"));
    EXPECT_EQ(0, Time::frameCount());
    EXPECT_EQ(0.0f, Time::time());
    EXPECT_EQ(1.0f, Time::timeScale());
    EXPECT_FALSE(world().IsShutDown());
    world().RunFrames(2);
    // Still 3 after two more frames: the hook went with the old world.
    EXPECT_EQ(3, hookRuns);
    EXPECT_EQ(1, deferredRuns);  // ran in the first world, not again
    EXPECT_EQ(2, Time::frameCount());
}

TEST_F(WorldResetTest, AShutDownWorldRunsAgainAfterAReset) {
    int destroyed = 0, quits = 0;
    auto* t = GameObject::Create("tracker")->AddComponent<Tracker>();
    t->destroyed = &destroyed;
    t->quits = &quits;
    world().Shutdown();
    // Shutdown tells components that the application quits, while a plain Reset does not.
    EXPECT_EQ(1, quits);
    world().Reset();
    world().Tick();
    EXPECT_EQ(1, Time::frameCount());
}

TEST_F(WorldResetTest, ProcessWideStateGoesBackToItsFirstValues) {
    const int firstDraw = Random::Range(0, 1000000);
    // Moves the generator on, so getting firstDraw again after the reset proves that it went back
    // to its start.
    Random::Range(0, 10);
    Screen::SetResolution(640, 480);
    static int resets = 0;  // registrations last for the process
    [[maybe_unused]] static const bool registered = WorldReset::Register([] { ++resets; });
    // Resets that ran before this point do not count.
    resets = 0;
    {
        LogCapture kept;  // a listener a test forgot to remove must not hear the next world
        world().Reset();
    }
    EXPECT_EQ(1, resets);
    EXPECT_EQ(1920, Screen::width());
    EXPECT_EQ(firstDraw, Random::Range(0, 1000000));
}

TEST_F(WorldResetTest, TweensRunAgainInTheNextWorld) {
    float value = 0;
    Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
    world().Reset();
    float next = 0;
    Tweens::To<float>([&next] { return next; }, [&next](float v) { next = v; }, 1.0f, 0.5f);
    // Clears whatever the first tween may have written, so a later change could come just from a
    // tween that survived.
    value = 0;
    // One second is longer than the 0.5 s of the tween, so the new one ends at its target of 1.
    world().RunFor(1.0f);
    EXPECT_EQ(0.0f, value);
    EXPECT_FLOAT_EQ(1.0f, next);
}
