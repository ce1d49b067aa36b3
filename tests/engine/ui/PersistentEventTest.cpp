#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/PersistentEvent.h"

using namespace Engine;

namespace {
struct Door : MonoBehaviour {
    std::vector<std::string> log;
    void Open() { log.push_back("open"); }
    void Lock(int code) { log.push_back("lock " + std::to_string(code)); }
    static void Reflect(TypeBuilder<Door>& t) {
        t.Method("Open", &Door::Open);
        t.Method("Lock", &Door::Lock);
    }
};
inline const RegisterComponent<Door> kDoorComponent;

PersistentCall Call(Object* target, std::string type, std::string method,
                    PersistentListenerMode mode = PersistentListenerMode::Void, MethodArg arg = {}) {
    PersistentCall c;
    c.target = target;
    c.componentType = std::move(type);
    c.methodName = std::move(method);
    c.mode = mode;
    c.argument = std::move(arg);
    return c;
}
}  // namespace

TEST(PersistentEventTest, CallsResolveOnTheObjectOrTheComponentThenRuntimeListenersRun) {
    auto* go = GameObject::Create("door");
    auto* door = go->AddComponent<Door>();
    PersistentEvent<int> e;
    e.AddPersistentListener(Call(go, "Door", "Open"));
    e.AddPersistentListener(Call(door, "", "Lock", PersistentListenerMode::Int, 7));
    e.AddPersistentListener(Call(go, "Door", "Lock", PersistentListenerMode::EventDefined));
    std::vector<int> runtime;
    static const char key = 0;
    auto listener = Callback<int>::Make(door, &key, [&](int v) { runtime.push_back(v); });
    e.AddListener(listener);
    e.Invoke(3);
    EXPECT_EQ((std::vector<std::string>{"open", "lock 7", "lock 3"}), door->log);
    EXPECT_EQ(std::vector<int>{3}, runtime);
    e.RemoveListener(listener);
    e.Invoke(4);
    EXPECT_EQ(std::vector<int>{3}, runtime);
    EXPECT_EQ(3, e.GetPersistentEventCount());
}

TEST(PersistentEventTest, UnresolvableCallsAreLoggedAndSkipped) {
    auto* go = GameObject::Create("door");
    auto* door = go->AddComponent<Door>();
    auto* gone = GameObject::Create("gone");
    PersistentEvent<> e;
    e.AddPersistentListener(Call(gone, "Door", "Open"));
    e.AddPersistentListener(Call(go, "Window", "Open"));
    e.AddPersistentListener(Call(go, "Door", "Close"));
    e.AddPersistentListener(Call(go, "Door", "Lock", PersistentListenerMode::String, std::string("x")));
    e.AddPersistentListener(Call(go, "Door", "Open"));
    Object::Destroy(gone);
    World::Get().Tick();
    LogCapture logs;
    e.Invoke();
    EXPECT_EQ(std::vector<std::string>{"open"}, door->log);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "target is missing"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "type Window is not registered"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "no method Close"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "does not fit"));
}
