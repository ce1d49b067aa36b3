/*
 * Pins down the order of component callbacks, the delay between Destroy and actual destruction,
 * and how handles read afterwards. Probe appends its id and the callback's name to the shared
 * g_events, and tests compare that list before and after World ticks. Awake and OnEnable come from
 * AddComponent or activation, while Start, Update and LateUpdate come from Tick, so moving a Tick
 * changes the expected events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
// Shared by the tests in this file and not emptied by Probe, so a test that reads it must clear it
// first.
std::vector<std::string> g_events;

struct Probe : MonoBehaviour {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void Start() override { g_events.push_back(id + ".Start"); }
    void Update() override { g_events.push_back(id + ".Update"); }
    void LateUpdate() override { g_events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
};

struct Thrower : MonoBehaviour {
    void Update() override { throw std::runtime_error("boom"); }
};

// Overrides nothing, so it can be looked up by type without adding to g_events.
struct Quiet : MonoBehaviour {};

using Events = std::vector<std::string>;
}  // namespace

TEST(LifecycleTest, AwakeAndEnableRunInsideAddComponentThenStartBeforeFirstUpdate) {
    g_events.clear();
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    EXPECT_EQ((Events{"a.Awake", "a.OnEnable"}), g_events);
    World::Get().Tick();
    EXPECT_EQ((Events{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}), g_events);
}

TEST(LifecycleTest, InactiveObjectAwakesAtFirstActivation) {
    g_events.clear();
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child is active in itself but sits under an inactive parent, so AddComponent runs no
    // callback, not even Awake.
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("c");
    World::Get().Tick();
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ((Events{"c.Awake", "c.OnEnable"}), g_events);
    // Off and on again before the first tick: OnDisable and OnEnable run again at once, Awake does
    // not, and the pending Start still runs just once.
    parent->SetActive(false);
    parent->SetActive(true);
    World::Get().Tick();
    EXPECT_EQ(
        (Events{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}),
        g_events);
}

TEST(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesReadNull) {
    g_events.clear();
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("b", go->transform());
    child->AddComponent<Probe>("b");
    Ref<GameObject> ref(go);
    Ref<Probe> probe(child->GetComponent<Probe>());
    // Never assigned. It compares equal to nullptr like a handle whose target is gone, but
    // IsDestroyed and the type of exception on access tell the two apart.
    Ref<GameObject> never;
    // Destroying the parent takes the child with it, but until the tick the handles stay valid and
    // the hierarchy is whole.
    Object::Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(1, go->transform()->childCount());
    World::Get().Tick();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_FALSE(never.IsDestroyed());
    EXPECT_TRUE(never == nullptr);
    EXPECT_THROW((void)probe->id, MissingReferenceException);
    EXPECT_THROW(never->name(), NullReferenceException);
    // Looks only at the last two events, since the tick may have run other callbacks before the
    // destruction.
    EXPECT_EQ("b.OnDisable", g_events[g_events.size() - 2]);
    EXPECT_EQ("b.OnDestroy", g_events.back());
}

TEST(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    g_events.clear();
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("a");
    Ref<Probe> ref(p);
    Object::Destroy(p);
    // The component can still be found until the tick processes its destruction; only then does
    // GetComponent return null.
    EXPECT_EQ(p, go->GetComponent<Probe>());
    World::Get().Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(nullptr, go->GetComponent<Probe>());
    EXPECT_TRUE(Ref<GameObject>(go));
}

TEST(LifecycleTest, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
    LogCapture log;
    g_events.clear();
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Probe>("a");
    World::Get().Tick();
    // One tick and one throw give one log entry. The exception must not leave Tick, and the probe
    // must still get its Update.
    EXPECT_EQ(1u, log.Count(LogType::Exception));
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "a.Update"), g_events.end());
}

TEST(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    g_events.clear();
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>("a");
    // Disabling before the first tick holds Start back without losing it: it runs in the first
    // tick after the component is enabled again.
    p->SetEnabled(false);
    World::Get().Tick();
    EXPECT_EQ((Events{"a.Awake", "a.OnEnable", "a.OnDisable"}), g_events);
    p->SetEnabled(true);
    World::Get().Tick();
    EXPECT_EQ(
        (Events{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}),
        g_events);
}

TEST(LifecycleTest, FindByTypeSkipsInactiveAndMatchesSubclasses) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Probe>("a");
    auto* b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    b->SetActive(false);
    // These are absolute counts, so they need a world without other components of these types.
    // Only a is active, hence 1 and then 2 with inactive ones included. Asking for MonoBehaviour
    // finds both probes through their base class.
    EXPECT_EQ(1u, FindObjectsOfType<Probe>().size());
    EXPECT_EQ(2u, FindObjectsOfType<Probe>(true).size());
    EXPECT_EQ(2u, FindObjectsOfType<MonoBehaviour>(true).size());
    EXPECT_EQ(nullptr, FindObjectOfType<Quiet>());
    EXPECT_EQ("Probe", a->GetComponent<Probe>()->GetTypeName());
}

TEST(LifecycleTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    auto* q = child->AddComponent<Quiet>();
    child->SetActive(false);
    EXPECT_EQ(nullptr, root->GetComponentInChildren<Quiet>());
    EXPECT_EQ(q, root->GetComponentInChildren<Quiet>(true));
    EXPECT_EQ(child->transform(), root->transform()->Find("child"));
    // The root has one child, so index 3 is out of range and throws instead of returning null.
    EXPECT_THROW(root->transform()->GetChild(3), std::out_of_range);
}

TEST(LifecycleTest, ShutdownDestroysPersistentObjectsToo) {
    g_events.clear();
    auto* go = GameObject::Create("keep");
    go->AddComponent<Probe>("k");
    Object::DontDestroyOnLoad(go);
    Ref<GameObject> ref(go);
    // No tick is needed here: Shutdown destroys at once and still calls OnDestroy, even for an
    // object kept across loads.
    World::Get().Shutdown();
    EXPECT_FALSE(ref);
    EXPECT_EQ("k.OnDestroy", g_events.back());
}

TEST(LifecycleTest, TimeFollowsTicksAndTimeScale) {
    // The first tick adds 0.5 to both clocks. The second adds 1.0 unscaled but 0.5 scaled, which
    // gives 1.5 and 1.0. The expected values assume that time and frame count start from zero.
    World::Get().Tick(0.5f);
    Time::SetTimeScale(0.5f);
    World::Get().Tick(1.0f);
    EXPECT_EQ(2, Time::frameCount());
    EXPECT_FLOAT_EQ(1.0f, Time::time());
    EXPECT_FLOAT_EQ(1.5f, Time::unscaledTime());
    EXPECT_FLOAT_EQ(0.5f, Time::deltaTime());
    EXPECT_FLOAT_EQ(1.0f, Time::unscaledDeltaTime());
}

TEST(LifecycleTest, InterfaceHandlesReadNullOnceTheirObjectIsDestroyed) {
    struct IPing {
        virtual ~IPing() = default;
        virtual int Ping() = 0;
    };
    // IPing knows nothing of the engine, so the handle has to find the engine object behind the
    // interface to notice its destruction.
    struct Pinger : MonoBehaviour, IPing {
        int Ping() override { return 1; }
    };
    // Not an engine object: the handle has no destruction to observe, so the instance must outlive
    // it.
    struct PlainPinger : IPing {
        int Ping() override { return 2; }
    };
    auto* p = GameObject::Create("pinger")->AddComponent<Pinger>();
    PlainPinger plain;
    InterfaceRef<IPing> engineRef(p), plainRef(&plain), none;
    EXPECT_EQ(1, engineRef.get()->Ping());
    EXPECT_EQ(2, plainRef.get()->Ping());
    EXPECT_EQ(nullptr, none.get());
    Object::Destroy(p->gameObject());
    World::Get().Tick();
    // IsSet tells that something was assigned, not that it still exists, so it stays true while
    // get returns null.
    EXPECT_TRUE(engineRef.IsSet());
    EXPECT_EQ(nullptr, engineRef.get());
    EXPECT_EQ(&plain, plainRef.get());
}
