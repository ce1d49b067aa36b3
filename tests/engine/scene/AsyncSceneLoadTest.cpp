/*
 * Follows scene loads whose loading and activation are separate steps, and checks in which frame
 * each step becomes visible. A registered builder makes the scene's objects when the scene is
 * activated, while the load handle reports done, failed or finished with a result. The world's
 * latency setting decides how many frames a load takes, so tests set it before asking for a load.
 * Steps collects what the task and the builder did, with frame numbers, for comparison as plain
 * strings.
 */
#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadHandle.h"

using namespace Engine;

namespace {

struct Steps {
    std::vector<std::string> seen;
    // The frame number is added at the moment of the call, so one string fixes both what happened
    // and when: "built @3" means during frame 3.
    void Note(const std::string& what) { seen.push_back(what + " @" + std::to_string(Time::frameCount())); }
};

// Loads without activation, then activates: what a panorama switch does.
Task<void> LoadThenActivate(std::string name, Steps* steps) {
    // The coroutine holds its own copy of name across the awaits, but steps is a plain pointer, so
    // the caller's Steps must outlive the task. The false asks for a load without activation, and
    // 100 is the priority.
    SceneLoadHandle load = Addressables::LoadSceneAsync(name, LoadSceneMode::Additive, false, 100);
    SceneInstance instance = co_await load.ToTask();
    // Looking for "pano" here tells whether the builder has run yet; after a load without
    // activation it must not have.
    steps->Note(GameObject::Find("pano") ? "loaded with objects" : "loaded");
    co_await instance.ActivateAsync();
    steps->Note(GameObject::Find("pano") ? "activated with objects" : "activated");
}

void RegisterPano(Steps* steps) {
    // The builder keeps the pointer and runs later, at activation, so the Steps object has to live
    // until then.
    SceneManager::RegisterScene("Pano", [steps](Scene) {
        GameObject::Create("pano");
        steps->Note("built");
    });
}

}  // namespace

TEST(AsyncSceneLoadTest, LoadThenActivateAsSeparateSteps) {
    Steps steps;
    RegisterPano(&steps);
    SceneManager::RegisterScene("Main", [](Scene) { GameObject::Create("main"); });
    SceneManager::LoadScene("Main");
    World::Get().SetSceneLoadLatencyFrames(2);
    Task<void> t = LoadThenActivate("Pano", &steps);
    World::Get().RunFrames(6);
    ASSERT_TRUE(t.IsCompleted());
    // Reading the result brings out an exception the task may have ended with, which IsCompleted
    // alone would not show.
    t.GetResult();
    // Loaded at the end of frame 2, seen by the task in frame 3; built at the end of frame 3 and
    // the activation seen in frame 4, with the objects made before it completes.
    EXPECT_EQ((std::vector<std::string>{"loaded @3", "built @3", "activated with objects @4"}), steps.seen);
    // An additive load adds Pano beside Main and leaves Main the active scene.
    EXPECT_EQ(2, SceneManager::sceneCount());
    EXPECT_EQ("Main", SceneManager::GetActiveScene().name());
    EXPECT_NE(nullptr, GameObject::Find("main"));
}

TEST(AsyncSceneLoadTest, HandleReportsDoneAndTheSceneOnceActivated) {
    Steps steps;
    RegisterPano(&steps);
    World::Get().SetSceneLoadLatencyFrames(1);
    SceneLoadHandle load = SceneManager::LoadSceneAsync("Pano", LoadSceneMode::Additive, false);
    int completed = 0;
    load.Completed([&completed](const SceneLoadHandle&) { ++completed; });
    EXPECT_FALSE(load.IsDone());
    World::Get().Tick();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(AsyncOperationStatus::Succeeded, load.Status());
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(load.Result().IsActivated());
    // Done means loaded, not activated: until activation the result has no valid scene and the
    // builder has made no objects.
    EXPECT_FALSE(load.Result().scene().IsValid());
    EXPECT_EQ(nullptr, GameObject::Find("pano"));
    // Between frames the activation runs at once; a second ask activates nothing more.
    Task<void> first = load.Result().ActivateAsync();
    Task<void> second = load.Result().ActivateAsync();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ("Pano", load.Result().scene().name());
    // One "built" entry after two ActivateAsync calls shows that the builder ran once.
    EXPECT_EQ(1u, steps.seen.size());
}

TEST(AsyncSceneLoadTest, ActivatedOnLoadAndUnknownScenes) {
    Steps steps;
    RegisterPano(&steps);
    SceneLoadHandle load = SceneManager::LoadSceneAsync("Pano", LoadSceneMode::Single, true);
    // This test asks for no latency and no frame is running, so loading and activation are both
    // over when the call returns.
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(load.Result().IsActivated());
    EXPECT_EQ("Pano", SceneManager::GetActiveScene().name());

    LogCapture log;
    SceneLoadHandle bad = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive, false);
    EXPECT_EQ(AsyncOperationStatus::Failed, bad.Status());
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
    Task<SceneInstance> t = bad.ToTask();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_THROW(t.GetResult(), SceneLoadException);
    // Activating the result of a failed load has nothing to wait for and completes at once, so a
    // caller that awaits it does not hang.
    EXPECT_TRUE(bad.Result().ActivateAsync().IsCompleted());
}

TEST(AsyncSceneLoadTest, SameFrameLoadsFinishByPriorityAndUnloadByNameDoesNotWait) {
    std::vector<std::string> built;
    for (std::string name : {"Low", "High", "Mid"})
        SceneManager::RegisterScene(name, [&built, name](Scene) {
            built.push_back(name);
            GameObject::Create(name);
        });
    World::Get().SetSceneLoadLatencyFrames(1);
    SceneLoadHandle low = Addressables::LoadSceneAsync("Low", LoadSceneMode::Additive, true, 0);
    SceneLoadHandle high = Addressables::LoadSceneAsync("High", LoadSceneMode::Additive, true, 100);
    SceneLoadHandle mid = Addressables::LoadSceneAsync("Mid", LoadSceneMode::Additive, true, 50);
    EXPECT_EQ(100, high.Priority());
    EXPECT_EQ("High", high.SceneName());
    World::Get().Tick();
    // All three fall due in the same frame, so priority decides: 100, 50, 0, although Low was
    // asked for first.
    EXPECT_EQ((std::vector<std::string>{"High", "Mid", "Low"}), built);

    // Asked inside a frame, the unload happens at the frame's end; the call itself returns at once.
    bool unloaded = false;  // asked, and the scene still there right after the call
    World::Get().CallLater(
        [&unloaded] {
            unloaded = SceneManager::UnloadScene("Mid") && SceneManager::GetSceneByName("Mid").IsValid();
        },
        DeferTo::ThisFrame, nullptr);
    World::Get().Tick();
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(SceneManager::GetSceneByName("Mid").IsValid());
    EXPECT_EQ(nullptr, GameObject::Find("Mid"));
    // The scene is already gone, so a second unload finds nothing and answers false.
    EXPECT_FALSE(SceneManager::UnloadScene("Mid"));
}
