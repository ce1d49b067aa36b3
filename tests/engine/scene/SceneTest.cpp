/*
 * Loads small registered scenes and checks which objects and scenes remain afterwards. Builders
 * registered by name create the objects, and Refs show whether those objects were destroyed.
 * Outside a frame a load takes effect within the call; when asked for by a component's Update it
 * waits for the end of that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {
struct Marker : MonoBehaviour {
    void Update() override {
        if (loadOnUpdate) SceneManager::LoadScene("B");
    }
    // Off at first, so that the test can run one quiet frame before the component asks for a load.
    bool loadOnUpdate = false;
};
}  // namespace

TEST(SceneTest, SingleLoadDestroysAllButSurvivorsAdditiveKeeps) {
    SceneManager::RegisterScene("A", [](Scene) { GameObject::Create("fromA"); });
    SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("fromB"); });
    SceneManager::LoadScene("A");
    Ref<GameObject> a(GameObject::Find("fromA"));
    Ref<GameObject> keep(GameObject::Create("keep"));
    Object::DontDestroyOnLoad(keep.get());
    ASSERT_TRUE(a);
    EXPECT_EQ("A", a->scene().name());
    EXPECT_EQ("DontDestroyOnLoad", keep->scene().name());

    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    EXPECT_TRUE(a);
    // A and B are counted; the scene that holds the persistent object is not.
    EXPECT_EQ(2, SceneManager::sceneCount());
    EXPECT_EQ("A", SceneManager::GetActiveScene().name());
    EXPECT_EQ("B", GameObject::Find("fromB")->scene().name());

    // The default mode replaces everything loaded, including the B that was added before, so one
    // scene is left.
    SceneManager::LoadScene("B");
    EXPECT_FALSE(a);
    EXPECT_TRUE(keep);
    EXPECT_EQ(1, SceneManager::sceneCount());
    EXPECT_EQ("B", SceneManager::GetActiveScene().name());
}

TEST(SceneTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
    SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("fromB"); });
    auto* m = GameObject::Create("m")->AddComponent<Marker>();
    Ref<Marker> ref(m);
    World::Get().Tick();  // Start
    m->loadOnUpdate = true;
    World::Get().Tick();
    // The load destroyed the component, so from here only the Ref may be asked; the plain pointer
    // m no longer points to a live object.
    EXPECT_FALSE(ref);
    EXPECT_NE(nullptr, GameObject::Find("fromB"));
}

TEST(SceneTest, UnknownSceneLogsAndLoadsNothing) {
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains(LogType::Error, "Nowhere"));
    EXPECT_EQ("Untitled", SceneManager::GetActiveScene().name());
}
