#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/loop/World.h"
#include "engine/rx/ObserveEveryValueChanged.h"

using namespace Engine;

TEST(ObserveEveryValueChangedTest, EmitsTheFirstValueThenChangesAndEndsWithItsOwner) {
    auto* go = GameObject::Create("Owner");
    auto* owner = go->AddComponent<MonoBehaviour>();
    int value = 1, reads = 0;
    std::vector<int> seen;
    bool completed = false;
    auto s =
        Rx::ObserveEveryValueChanged(owner, [&] {
            ++reads;
            return value;
        }).Subscribe([&](int v) { seen.push_back(v); }, [](std::exception_ptr) {}, [&] { completed = true; });
    EXPECT_EQ(std::vector<int>{1}, seen);
    World::Get().RunFrames(2);
    EXPECT_EQ(std::vector<int>{1}, seen);
    value = 2;
    World::Get().Tick();
    value = 3;
    World::Get().Tick();
    value = 3;
    World::Get().Tick();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), seen);
    Object::Destroy(go);
    World::Get().Tick();  // destroyed at the end of this frame
    World::Get().Tick();
    EXPECT_TRUE(completed);
    const int before = reads;
    World::Get().RunFrames(2);
    EXPECT_EQ(before, reads);
    s.Dispose();
}

TEST(ObserveEveryValueChangedTest, DisposingStopsTheWatch) {
    auto* go = GameObject::Create("Owner");
    auto* owner = go->AddComponent<MonoBehaviour>();
    int value = 0;
    std::vector<int> seen;
    Rx::Subscription s;
    s = Rx::ObserveEveryValueChanged(owner, [&] { return value; }).Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) s.Dispose();  // from inside the watch
    });
    value = 1;
    World::Get().Tick();
    value = 2;
    World::Get().RunFrames(2);
    EXPECT_EQ((std::vector<int>{0, 1}), seen);
    Object::Destroy(go);
    World::Get().Tick();
}
