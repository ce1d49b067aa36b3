#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Utilities/DomainEvent/WeakDelegate.h"

using namespace Engine;
using Tarn::Utilities::WeakDelegate;

namespace {
using Cb = Callback<int>;

struct Plain {
    std::string* log;
    std::string tag;
    Lifetime life{};
    const Lifetime& GetLifetime() const { return life; }
    void On(int v) { *log += tag + std::to_string(v) + " "; }
    void Other(int v) { *log += tag + "o" + std::to_string(v) + " "; }
};

struct NoLifetime {
    void On(int) {}
};

struct Comp : MonoBehaviour {
    std::string* log = nullptr;
    void On(int v) { *log += "comp" + std::to_string(v) + " "; }
};

void Free(int) {}

std::string Call(WeakDelegate<Cb>& list, int v) {
    auto snap = list.Target();
    if (snap) (*snap)(v);
    return snap ? std::to_string(snap->Count()) : "none";
}
}  // namespace

TEST(WeakDelegateTest, CombineAndRemoveByElementInOrder) {
    std::string log;
    Plain a{&log, "a"}, b{&log, "b"};
    WeakDelegate<Cb> list;
    list.Combine({Cb::Bind<&Plain::On>(&a), Cb::Bind<&Plain::Other>(&a), Cb::Bind<&Plain::On>(&b)});
    EXPECT_EQ(3u, list.Count());
    EXPECT_EQ("3", Call(list, 1));
    EXPECT_EQ("a1 ao1 b1 ", log);
    list.Remove({Cb::Bind<&Plain::On>(&a), Cb::Bind<&Plain::Other>(&a), Cb::Bind<&Plain::On>(&b)});
    EXPECT_EQ(0u, list.Count());
    EXPECT_EQ("none", Call(list, 2));
    list.Combine(Cb());                     // nothing given: no effect
    list.Remove(Cb::Bind<&Plain::On>(&b));  // not there: no effect
    EXPECT_EQ(0u, list.Count());
}

TEST(WeakDelegateTest, DuplicatesAreKeptAndOneRemoveTakesOneAway) {
    std::string log;
    Plain a{&log, "a"}, a2{&log, "x"};
    WeakDelegate<Cb> list;
    list.Combine(Cb::Bind<&Plain::On>(&a));
    list.Combine(Cb::Bind<&Plain::On>(&a));
    Call(list, 1);
    list.Remove(Cb::Bind<&Plain::On>(&a2));  // another object of the same class: nothing
    list.Remove(Cb::Bind<&Plain::On>(&a));
    Call(list, 2);
    EXPECT_EQ("a1 a1 a2 ", log);
    EXPECT_EQ(1u, list.Count());
}

TEST(WeakDelegateTest, EntriesWithoutALiveTargetAreNeverCalledAndPrunedOnRead) {
    std::string log;
    WeakDelegate<Cb> list;
    auto gone = std::make_unique<Plain>(Plain{&log, "gone"});
    Plain kept{&log, "kept"};
    NoLifetime plain;
    list.Combine(Cb::Bind<&Plain::On>(gone.get()));
    list.Combine(Cb::Static<&Free>());
    list.Combine(Cb::Make(&kept, "key", [](int) {}));                // a closure bound to a live target
    list.Combine(Cb::Make("key", [&](int) { log += "closure "; }));  // a closure with no owner
    list.Combine(Cb::Bind<&NoLifetime::On>(&plain));
    list.Combine(Cb::Bind<&Plain::On>(&kept));
    gone.reset();
    EXPECT_EQ(6u, list.Count());
    EXPECT_EQ("2", Call(list, 1));
    EXPECT_EQ("kept1 ", log);
    EXPECT_EQ(2u, list.Count());

    // A list holding only a static function reads as nothing and is then empty.
    WeakDelegate<Cb> statics;
    statics.Combine(Cb::Static<&Free>());
    EXPECT_FALSE(statics.Target().has_value());
    EXPECT_EQ(0u, statics.Count());
}

TEST(WeakDelegateTest, AComponentDiesWhenItsDestructionIsProcessed) {
    std::string log;
    auto* go = GameObject::Create("listener");
    auto* comp = go->AddComponent<Comp>();
    comp->log = &log;
    WeakDelegate<Cb> list;
    list.Combine(Cb::Bind<&Comp::On>(comp));
    Object::Destroy(go);
    Call(list, 1);  // still alive until the end of the frame
    World::Get().Tick();
    EXPECT_EQ("none", Call(list, 2));
    EXPECT_EQ("comp1 ", log);
    EXPECT_EQ(0u, list.Count());
}

TEST(WeakDelegateTest, TheSnapshotIsFixedWhenRead) {
    std::string log;
    Plain a{&log, "a"}, b{&log, "b"};
    WeakDelegate<Cb> list;
    list.Combine(Cb::Bind<&Plain::On>(&a));
    auto snap = list.Target();
    list.Combine(Cb::Bind<&Plain::On>(&b));
    list.Remove(Cb::Bind<&Plain::On>(&a));
    (*snap)(1);
    EXPECT_EQ("a1 ", log);
    // A target gone after the read is skipped instead of being called after its end.
    auto c = std::make_unique<Plain>(Plain{&log, "c"});
    list.Combine(Cb::Bind<&Plain::On>(c.get()));
    auto snap2 = list.Target();
    c.reset();
    (*snap2)(2);
    EXPECT_EQ("a1 b2 ", log);
}

TEST(WeakDelegateTest, SettingTargetReplacesEveryEntry) {
    std::string log;
    Plain a{&log, "a"}, b{&log, "b"};
    WeakDelegate<Cb> list;
    list.Combine({Cb::Bind<&Plain::On>(&a), Cb::Bind<&Plain::On>(&a), Cb::Bind<&Plain::On>(&a)});
    list.SetTarget(std::nullopt);
    EXPECT_EQ(0u, list.Count());
    const Cb two[] = {Cb::Bind<&Plain::On>(&b), Cb::Bind<&Plain::Other>(&b)};
    list.SetTarget(two);
    EXPECT_EQ(2u, list.Count());
    Call(list, 5);
    EXPECT_EQ("b5 bo5 ", log);
}
