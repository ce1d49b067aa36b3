// Objects that end up under a root of another scene (a persistent manager, an additive scene)
// belong to that scene: they survive the unload of the scene they were made in.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

// Looks at the scene's root objects only; a child hanging under some root is not found, which is
// what the callers rely on.
bool Lists(Scene scene, const GameObject* go) {
    for (GameObject* root : scene.GetRootGameObjects())
        if (root == go) return true;
    return false;
}

// One way of getting an object under a parent: how labels a failing round through SCOPED_TRACE,
// and make returns the new object, already placed below the given transform.
struct Case {
    const char* how;
    std::function<GameObject*(Transform* under)> make;
};

const Case kCases[] = {
    {"created under", [](Transform* under) { return GameObject::Create("child", under); }},
    {"moved under",
     [](Transform* under) {
         // Starts out as a root of the active scene, so the move has to take it off that scene's
         // root list as well as change its parent.
         GameObject* g = GameObject::Create("child");
         g->transform()->SetParent(under);
         return g;
     }},
    {"template instantiated under",
     [](Transform* under) {
         // The template has a child of its own, so a small tree and not just a single object must
         // join the parent's scene.
         Prefab panel(std::make_shared<const Json>(
                          Json::parse(R"({"name": "child", "children": [{"name": "label"}]})")),
                      "test panel");
         return Instantiate(panel, under);
     }},
};

}  // namespace

TEST(CrossSceneParentingTest, ChildOfAPersistentManagerSurvivesASingleLoad) {
    SceneManager::RegisterScene("Level", [](Scene) { GameObject::Create("levelRoot"); });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        SceneManager::LoadScene("Level");
        // Held through Ref because the checks below ask whether the object still exists; a Ref
        // turns false once its object is destroyed.
        Ref<GameObject> manager(GameObject::Create("manager"));
        Object::DontDestroyOnLoad(manager.get());
        Ref<GameObject> child(c.make(manager->transform()));
        ASSERT_TRUE(child);
        EXPECT_EQ("DontDestroyOnLoad", child->scene().name());
        // An entry left behind in the active scene's root list would let the next single load
        // destroy the child under its persistent parent.
        EXPECT_FALSE(Lists(SceneManager::GetActiveScene(), child.get()));

        SceneManager::LoadScene("Level");
        ASSERT_TRUE(child);
        EXPECT_EQ(manager->transform(), child->transform()->parent());
        // Copied while the child is alive, since the lookup after its destruction can no longer
        // ask it for a name.
        const std::string name = child->name();
        EXPECT_EQ(child.get(), GameObject::Find(name));

        // Persistent objects outlast the next LoadScene, so each round removes its own manager;
        // the child must go with it.
        Object::Destroy(manager.get());
        World::Get().Tick();
        EXPECT_FALSE(child);
        EXPECT_EQ(nullptr, GameObject::Find(name));  // no walk through a freed root
    }
}

TEST(CrossSceneParentingTest, ChildMovedIntoAnotherSceneGoesWithThatScene) {
    SceneManager::RegisterScene("A", [](Scene) { GameObject::Create("rootA"); });
    SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("rootB"); });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.how);
        // A single load clears what the previous round left. A stays active when B is added, so an
        // object made without a parent begins in A.
        SceneManager::LoadScene("A");
        SceneManager::LoadScene("B", LoadSceneMode::Additive);
        Ref<GameObject> rootB(GameObject::Find("rootB"));
        Ref<GameObject> child(c.make(rootB->transform()));
        EXPECT_EQ("B", child->scene().name());
        EXPECT_FALSE(Lists(SceneManager::GetSceneByName("A"), child.get()));

        // Unloading A must not touch the child, wherever it was made; unloading B afterwards must
        // take it along with its root.
        ASSERT_TRUE(SceneManager::UnloadScene("A"));
        EXPECT_TRUE(child);
        const std::string name = child->name();
        ASSERT_TRUE(SceneManager::UnloadScene("B"));
        EXPECT_FALSE(child);
        EXPECT_EQ(nullptr, GameObject::Find(name));
    }
}

TEST(CrossSceneParentingTest, ChildTakenBackToTheRootJoinsItsFormerRootsScene) {
    SceneManager::RegisterScene("Level", [](Scene) {});
    SceneManager::LoadScene("Level");
    GameObject* manager = GameObject::Create("manager");
    Object::DontDestroyOnLoad(manager);
    Ref<GameObject> child(GameObject::Create("child", manager->transform()));
    // Without a parent the child becomes a root of the scene it was in, not of the active one, and
    // so it survives the next load of "Level".
    child->transform()->SetParent(nullptr);
    EXPECT_EQ("DontDestroyOnLoad", child->scene().name());
    SceneManager::LoadScene("Level");
    EXPECT_TRUE(child);
}
