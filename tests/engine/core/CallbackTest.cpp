/*
 * Checks what makes two callbacks equal, when a callback counts its target as alive, and what an
 * identity copy leaves out. Plain offers GetLifetime, so a callback bound to it can tell when it
 * is gone, while Bare offers nothing of the kind. The engine object dies only inside a World tick,
 * so the order of destroy, check, tick and check matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
struct Plain {
    Lifetime life;
    const Lifetime& GetLifetime() const { return life; }
    int n = 0;
    void Add(int v) { n += v; }
    void Other(int) {}
};
struct Bare {
    void Add(int) {}
};
void Free(int) {}
}  // namespace

TEST(CallbackTest, IdentityIsTargetAndOperation) {
    Plain a, b;
    static const char key = 0;
    EXPECT_TRUE(Callback<int>::Bind<&Plain::Add>(&a) == Callback<int>::Bind<&Plain::Add>(&a));
    EXPECT_FALSE(Callback<int>::Bind<&Plain::Add>(&a) == Callback<int>::Bind<&Plain::Add>(&b));
    EXPECT_FALSE(Callback<int>::Bind<&Plain::Add>(&a) == Callback<int>::Bind<&Plain::Other>(&a));
    EXPECT_TRUE(Callback<int>::Static<&Free>() == Callback<int>::Static<&Free>());
    // The two closures differ but share target and key, so they compare equal. Comparing runs
    // neither body, or FAIL would fire.
    EXPECT_TRUE(Callback<int>::Make(&a, &key, [](int) {}) ==
                Callback<int>::Make(&a, &key, [](int) { FAIL(); }));
    auto cb = Callback<int>::Bind<&Plain::Add>(&a);
    cb(3);
    EXPECT_EQ(3, a.n);
}

TEST(CallbackTest, TheTargetsLifetimeIsObservedDeterministically) {
    auto plain = std::make_unique<Plain>();
    auto onPlain = Callback<int>::Bind<&Plain::Add>(plain.get());
    EXPECT_TRUE(onPlain.HasLifetime());
    EXPECT_TRUE(onPlain.TargetAlive());
    // From here onPlain holds the address of a freed object, so it may be asked about its target
    // but not called.
    plain.reset();
    EXPECT_FALSE(onPlain.TargetAlive());

    auto* go = GameObject::Create("target");
    auto onObject = Callback<>::Make(go, "key", [] {});
    Object::Destroy(go);
    EXPECT_TRUE(onObject.TargetAlive());  // until the destruction is processed
    World::Get().Tick();
    EXPECT_FALSE(onObject.TargetAlive());

    Bare bare;  // no lifetime: reported as such, and "alive" as far as the callback knows
    auto onBare = Callback<int>::Bind<&Bare::Add>(&bare);
    EXPECT_FALSE(onBare.HasLifetime());
    EXPECT_TRUE(onBare.TargetAlive());
    EXPECT_FALSE(Callback<int>::Static<&Free>().HasLifetime());
}

TEST(CallbackTest, AnIdentityEqualsItsCallbackButCallsAndKeepsNothing) {
    auto kept = std::make_shared<int>(0);
    static const char key = 0;
    Plain a;
    auto cb = Callback<int>::Make(&a, &key, [kept](int v) { *kept += v; });
    auto id = cb.Identity();
    EXPECT_TRUE(id == cb);
    // Calling the identity is allowed and does nothing: with the closure attached, *kept would
    // become 5.
    id(5);
    EXPECT_EQ(0, *kept);
    EXPECT_EQ(2, kept.use_count());  // only cb holds the closure besides the test
    EXPECT_TRUE(id.HasLifetime());
}
