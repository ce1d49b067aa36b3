// A tree being destroyed is fixed while its handlers run: they can neither move its objects out
// nor give it new children, so nothing is left pointing at freed objects.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

// Hands each event to a function that a test can set, together with the component itself, so one
// action can serve for any dying parent.
struct Handlers : MonoBehaviour {
    std::function<void(Handlers*)> onDisable, onDestroy;
    void OnDisable() override {
        if (onDisable) onDisable(this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(this);
    }
};

struct Case {
    const char* what;
    // Acts from the dying parent's handler; `outside` is an object of another tree.
    std::function<void(Handlers* dying, GameObject* outside)> act;
};

// The first two actions move a child out and need the parent to have one at index 0. The others
// try to bring something in: a new object, a template instance or an object from another tree.
const Case kCases[] = {
    {"re-parents its child outside",
     [](Handlers* h, GameObject* outside) { h->transform()->GetChild(0)->SetParent(outside->transform()); }},
    {"takes its child to the scene root", [](Handlers* h, GameObject*) { h->transform()->GetChild(0)->SetParent(nullptr); }},
    {"creates a child under itself", [](Handlers* h, GameObject*) { GameObject::Create("late", h->transform()); }},
    {"instantiates a template under itself",
     [](Handlers* h, GameObject*) {
         // Named "late" like the object created in the case above, so one Find at the end covers
         // both.
         Prefab p(std::make_shared<const Json>(Json::parse(R"({"name": "late"})")), "late");
         Instantiate(p, h->transform());
     }},
    {"takes an outside object in", [](Handlers* h, GameObject* outside) { outside->transform()->SetParent(h->transform()); }},
};

}  // namespace

TEST(DestructionTest, HandlersCannotChangeADyingTree) {
    // Each action is tried from both handlers, since the tree must be closed to changes from the
    // first OnDisable to the last OnDestroy.
    for (bool inDestroy : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (inDestroy ? " in OnDestroy" : " in OnDisable"));
            // Refs, because they turn false when their object is destroyed; that is how the test
            // tells who survived.
            Ref<GameObject> outside(GameObject::Create("outside"));
            GameObject* parent = GameObject::Create("parent");
            Ref<GameObject> child(GameObject::Create("child", parent->transform()));
            auto* h = parent->AddComponent<Handlers>();
            GameObject* out = outside.get();
            auto act = [&c, out](Handlers* self) { c.act(self, out); };
            (inDestroy ? h->onDestroy : h->onDisable) = act;

            LogCapture log;
            // Destroy just marks the tree; the handlers run during the Tick that follows.
            Object::Destroy(parent);
            World::Get().Tick();
            EXPECT_TRUE(log.Contains(LogType::Error, "being destroyed"));
            EXPECT_FALSE(child);
            ASSERT_TRUE(outside);
            // These two checks catch a change in either direction: the outside object must not
            // have joined the dying tree, nor have received the child.
            EXPECT_EQ(nullptr, outside->transform()->parent());
            EXPECT_EQ(0, outside->transform()->childCount());
            World::Get().Tick();  // a refused new child does not outlive the frame
            EXPECT_EQ(nullptr, GameObject::Find("late"));
            EXPECT_EQ(nullptr, GameObject::Find("child"));
            // Removes the survivor, so the next case starts without it.
            Object::Destroy(outside.get());
            World::Get().Tick();
        }
    }
}

TEST(DestructionTest, ComponentAddedToADyingObjectIsNeverWoken) {
    struct Counter : MonoBehaviour {
        int* awakes = nullptr;
        void Awake() override { ++*awakes; }
    };
    int awakes = 0;
    auto* h = GameObject::Create("parent")->AddComponent<Handlers>();
    // The pointer is set after AddComponent returns, so what is counted is an Awake that comes
    // later, and the two Ticks below give it the time to come.
    h->onDestroy = [&awakes](Handlers* self) { self->gameObject()->AddComponent<Counter>()->awakes = &awakes; };
    Object::Destroy(h->gameObject());
    World::Get().Tick();
    World::Get().Tick();
    EXPECT_EQ(0, awakes);
}

// Scene operations asked for while another runs wait their turn: one at a time, in order.
TEST(DestructionTest, SceneLoadsAskedForDuringAnUnloadRunAfterIt) {
    struct Loader : MonoBehaviour {
        bool loadInUpdate = false;
        void Update() override {
            if (loadInUpdate) SceneManager::LoadScene("C");
        }
    };
    // The load of C starts either from an Update inside a frame or directly between frames; the
    // order must be the same.
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "asked in a frame" : "asked between frames");
        // Clears the scenes registered in the pass before, so that both passes start alike.
        World::Get().Reset();
        std::vector<std::string> loaded;
        SceneManager::AddSceneLoaded([&loaded](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });
        SceneManager::RegisterScene("A", [](Scene) {
            auto* h = GameObject::Create("a")->AddComponent<Handlers>();
            h->onDestroy = [](Handlers*) {
                EXPECT_EQ("A", SceneManager::GetActiveScene().name());  // nothing ran inside the unload
                SceneManager::LoadScene("B");
            };
        });
        SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("b"); });
        SceneManager::RegisterScene("C", [](Scene) { GameObject::Create("c"); });
        SceneManager::LoadScene("A");
        if (inFrame) {
            GameObject::Find("a")->AddComponent<Loader>()->loadInUpdate = true;
            World::Get().Tick();  // Start
            World::Get().Tick();
        } else {
            SceneManager::LoadScene("C");
        }
        // Loading C unloads A, whose OnDestroy asks for B. That request waits until C is complete,
        // so C counts as loaded before B replaces it, and just B and its object remain.
        EXPECT_EQ((std::vector<std::string>{"A", "C", "B"}), loaded);
        EXPECT_EQ(1, SceneManager::sceneCount());
        EXPECT_EQ("B", SceneManager::GetActiveScene().name());
        EXPECT_NE(nullptr, GameObject::Find("b"));
        EXPECT_EQ(nullptr, GameObject::Find("c"));
    }
}

TEST(DestructionTest, ALoadAskedForByALoadedHandlerRunsAfterTheFirstCompletes) {
    std::vector<std::string> seen;
    SceneManager::RegisterScene("A", [&seen](Scene) {
        // The request for B returns at once while A is being built, so "built A" comes before
        // "build B". If it ran on the spot, B would be built in the middle of A.
        seen.push_back("build A");
        SceneManager::LoadScene("B", LoadSceneMode::Additive);
        seen.push_back("built A");
    });
    SceneManager::RegisterScene("B", [&seen](Scene) { seen.push_back("build B"); });
    SceneManager::LoadScene("A");
    // No Tick is needed: the outer LoadScene returns after the waiting load has run too.
    EXPECT_EQ((std::vector<std::string>{"build A", "built A", "build B"}), seen);
    // B was loaded additively, so A stays beside it.
    EXPECT_EQ(2, SceneManager::sceneCount());
}
