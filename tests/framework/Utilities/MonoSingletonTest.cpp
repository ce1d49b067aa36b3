/*
 * Checks three kinds of single instance: a component living in the world, a plain object, and a
 * settings object obtained through Resources. Scene loads, destruction and ticks take the
 * component through registration, duplication and loss, while file-level counters record how often
 * its hooks ran. Each test starts from a fresh world, and the last one resets the world midway to
 * show that all three kinds begin anew.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "framework/Utilities/MonoSingleton.h"
#include "framework/Utilities/ScriptableSingleton.h"
#include "framework/Utilities/Singleton.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {
int g_awakened = 0;
int g_setups = 0;

class Manager : public Basalt::MonoSingleton<Manager> {
public:
    // The base call must come first, since it decides whether this component is the registered
    // instance or a duplicate. Set-up after the check then runs for the registered one only.
    void Awake() override {
        MonoSingleton::Awake();
        if (IsDuplicate()) return;
        ++g_setups;
    }

protected:
    void SingletonAwakened() override { ++g_awakened; }
};

class Plain {
public:
    int value = 0;

private:
    // The constructor is private, so the singleton template needs friendship to create the object.
    friend class Basalt::Singleton<Plain>;
    Plain() = default;
};

class Settings : public Basalt::ScriptableSingleton<Settings> {
public:
    // Handed to the resource loader as the path, together with the type name "Settings".
    std::string AssetPath() const override { return "Settings/Test"; }
    int level = 3;
};

Manager* PlaceManager(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Manager>();
}
}  // namespace

// The counters belong to the test file, not the world: every test starts them at zero.
class MonoSingletonTest : public TarnTest::FreshWorld {
protected:
    // Runs before each test, because gtest builds a new fixture object for each one.
    MonoSingletonTest() { g_awakened = g_setups = 0; }
};

TEST_F(MonoSingletonTest, FirstUseCreatesOneNamedObjectAndKeepsIt) {
    Manager* m = Manager::I();
    ASSERT_NE(nullptr, m);
    EXPECT_EQ("__Manager (Singleton)", m->gameObject()->name());
    EXPECT_EQ(m, Manager::I());
    EXPECT_EQ(1u, FindObjectsOfType<Manager>().size());
    // Living in this scene is what keeps the object through later single scene loads.
    EXPECT_EQ("DontDestroyOnLoad", m->gameObject()->scene().name());
    EXPECT_EQ(1, g_awakened);
}

TEST_F(MonoSingletonTest, DuplicateFromAdditiveSceneLosesItsComponentAtEndOfFrame) {
    Manager* first = PlaceManager("first");
    SceneManager::RegisterScene("Extra", [](Scene) { PlaceManager("dup"); });
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    GameObject* dup = GameObject::Find("dup");
    ASSERT_NE(nullptr, dup);
    // A Ref turns false once its component is destroyed, so it can still be tested after the tick,
    // when a raw pointer could not be.
    Ref<Manager> dupComponent(dup->GetComponent<Manager>());
    EXPECT_TRUE(dupComponent);
    EXPECT_TRUE(dupComponent->IsDuplicate());
    // Destruction is carried out during the tick. Only the component goes; the object that carried
    // it stays.
    World::Get().Tick();
    EXPECT_FALSE(dupComponent);
    EXPECT_NE(nullptr, GameObject::Find("dup"));
    EXPECT_EQ(first, Manager::I());
    EXPECT_EQ(1, g_awakened);
    EXPECT_EQ(1, g_setups);  // the duplicate skipped its own set-up
    EXPECT_FALSE(Manager::IsDestroyed());
}

TEST_F(MonoSingletonTest, DestroyedInstanceYieldsNothingUntilAnotherRegisters) {
    Manager* m = Manager::I();
    Object::Destroy(m->gameObject());
    World::Get().Tick();
    EXPECT_TRUE(Manager::IsDestroyed());
    // After a destruction, asking for the instance gives null instead of creating a replacement.
    EXPECT_EQ(nullptr, Manager::I());
    EXPECT_EQ(0u, FindObjectsOfType<Manager>().size());  // nothing created
    Manager* second = PlaceManager("second");
    EXPECT_EQ(second, Manager::I());
    // Registering a successor does not clear the destroyed flag, nor does it run the awakened hook
    // again, so the counter stays at 1.
    EXPECT_TRUE(Manager::IsDestroyed());
    EXPECT_EQ(1, g_awakened);
}

TEST_F(MonoSingletonTest, InstanceFoundBeforeItsCreationHandlerSurvivesSingleLoads) {
    // On activation the first component's Awake asks for the manager whose own Awake has not
    // run yet: I finds it by search and registers it.
    struct Caller : MonoBehaviour {
        Manager* found = nullptr;
        void Awake() override { found = Manager::I(); }
    };
    GameObject* go = GameObject::Create("placed");
    // While the object is inactive no Awake runs, so both components are in place before
    // activation wakes them in the order they were added.
    go->SetActive(false);
    auto* caller = go->AddComponent<Caller>();
    Manager* placed = go->AddComponent<Manager>();
    go->SetActive(true);
    ASSERT_EQ(placed, caller->found);
    EXPECT_FALSE(placed->IsDuplicate());
    SceneManager::RegisterScene("Next", [](Scene) {});
    // A single load removes the objects of the scene it replaces, so surviving it shows that the
    // instance was made persistent even though it was registered through the search.
    SceneManager::LoadScene("Next");
    EXPECT_EQ(placed, Manager::I());
    EXPECT_FALSE(Manager::IsDestroyed());
}

TEST_F(MonoSingletonTest, TracesOnlyWithPrintTrace) {
    LogCapture log;
    Manager* first = PlaceManager("first");
    (void)first;
    GameObject* go = GameObject::Create("dup");
    // Holding back Awake leaves time to set PrintTrace, which is read while the duplicate is being
    // detected.
    go->SetActive(false);
    Manager* dup = go->AddComponent<Manager>();
    dup->PrintTrace = true;
    go->SetActive(true);
    EXPECT_EQ(1u, log.Count(LogType::Warning));
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "][MANAGER] Found a duplicated instance of a Singleton with type "
                             "Manager in the GameObject dup </b>"));
    // Drops the first warning, so that an empty log proves the second duplicate, with tracing off,
    // stayed silent.
    log.Clear();
    PlaceManager("quiet");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MonoSingletonTest, PlainSingletonIsCreatedOnce) {
    Plain* p = Basalt::Singleton<Plain>::I();
    p->value = 5;
    EXPECT_EQ(5, Basalt::Singleton<Plain>::I()->value);
}

TEST_F(MonoSingletonTest, ScriptableSingletonFallsBackToDefaultAndReloadsAfterUnload) {
    Settings* a = Settings::I();
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(3, a->level);
    EXPECT_EQ(a, Settings::I());
    // Drops the cached object; the next request has to go to the loader again.
    Settings::Unload();
    int loads = 0;
    Resources::SetLoader([&](std::string_view path, std::string_view type) -> std::shared_ptr<Object> {
        ++loads;
        // Answers only for the exact path and type, so getting level 9 below proves that both were
        // passed correctly.
        if (path != "Settings/Test" || type != "Settings") return nullptr;
        auto s = std::make_shared<Settings>();
        s->level = 9;
        return s;
    });
    EXPECT_EQ(9, Settings::I()->level);
    EXPECT_EQ(1, loads);
    // The loader refers to the local counter and must not outlive this test.
    Resources::SetLoader(nullptr);
}

TEST_F(MonoSingletonTest, AWorldResetStartsEverySingletonAfresh) {
    Manager* first = Manager::I();
    Object::Destroy(first->gameObject());
    World::Get().Tick();
    EXPECT_TRUE(Manager::IsDestroyed());
    EXPECT_EQ(nullptr, Manager::I());
    // Changed from their defaults so that reading 0 and 3 after the reset proves these are new
    // objects.
    Basalt::Singleton<Plain>::I()->value = 7;
    Settings::I()->level = 11;

    World::Get().Reset();
    EXPECT_FALSE(Manager::IsDestroyed());
    // The reset creates nothing by itself; the instance counts as awakened only after the next
    // request.
    EXPECT_FALSE(Manager::IsAwakened());
    ASSERT_NE(nullptr, Manager::I());
    EXPECT_TRUE(Manager::IsAwakened());
    EXPECT_EQ(0, Basalt::Singleton<Plain>::I()->value);
    EXPECT_EQ(3, Settings::I()->level);
}
