/*
 * Watches a value by calling a getter once a frame, and checks what is emitted, when the stream
 * ends and what may happen inside an observer. Subscribing delivers the current value at once;
 * later values need the world to tick. The tests share one world, so each destroys its owner
 * object and ticks to let the removal happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/loop/World.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/rx/UpdateAsObservable.h"

using namespace Engine;

TEST(ObserveEveryValueChangedTest, EmitsTheFirstValueThenChangesAndEndsWithItsOwner) {
    auto* go = GameObject::Create("Owner");
    auto* owner = go->AddComponent<MonoBehaviour>();
    // Counts the getter's calls, which reveals a watch that goes on polling after its stream has
    // ended.
    int value = 1, reads = 0;
    std::vector<int> seen;
    bool completed = false;
    auto s =
        Rx::ObserveEveryValueChanged(owner, [&] {
            ++reads;
            return value;
        }).Subscribe([&](int v) { seen.push_back(v); }, [](std::exception_ptr) {}, [&] { completed = true; });
    // No frame has run yet, so this value came from the subscription itself.
    EXPECT_EQ(std::vector<int>{1}, seen);
    World::Get().RunFrames(2);
    EXPECT_EQ(std::vector<int>{1}, seen);
    value = 2;
    World::Get().Tick();
    value = 3;
    World::Get().Tick();
    // Assigning an equal value is no change: values are compared, not writes, so 3 is seen once.
    value = 3;
    World::Get().Tick();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), seen);
    Object::Destroy(go);
    World::Get().Tick();  // destroyed at the end of this frame
    // The owner was still there during the previous tick; in this one the watch finds it gone and
    // completes.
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
    // Declared before the assignment so that the lambda can refer to it. The first value, 0,
    // arrives while it is still empty, which is why the lambda disposes only at 1.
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

// The per-frame streams call the observer they were given in place: one that disposes its
// stream and drops the last handle to the subscription from inside its own call still runs to
// its end on its captures, and is never called again.
TEST(ObserveEveryValueChangedTest, AnObserverEndingItsStreamInsideItsCallFinishesOnItsCaptures) {
    auto* go = GameObject::Create("Owner");
    auto* owner = go->AddComponent<MonoBehaviour>();
    int value = 0;
    std::vector<std::string> log;
    auto watch = std::make_shared<Rx::Subscription>();
    // Captured by copy and read after the handle is gone. If the observer were destroyed during
    // its own call, this heap string would be freed before it was logged.
    const std::string watchName = "value watch, a name long enough to live on the heap";
    *watch = Rx::ObserveEveryValueChanged(owner, [&] { return value; }).Subscribe([&, watchName](int v) {
        // The first value is delivered inside Subscribe, before the handle has been assigned, so
        // there is nothing to dispose yet.
        if (v == 0) return;
        watch->Dispose();
        watch.reset();
        log.push_back(watchName);
    });
    auto update = std::make_shared<Rx::Subscription>();
    const std::string updateName = "update stream, a name long enough to live on the heap";
    *update = Rx::UpdateAsObservable(owner).Subscribe([&, updateName](Rx::Unit) {
        update->Dispose();
        // The pointer is null from here on, so a second call would dereference null instead of
        // passing unnoticed.
        update.reset();
        log.push_back(updateName);
    });
    value = 1;
    World::Get().RunFrames(3);
    // Three frames ran, but each observer logged exactly once.
    EXPECT_EQ((std::vector<std::string>{watchName, updateName}), log);
    Object::Destroy(go);
    World::Get().Tick();
}
