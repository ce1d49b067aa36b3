// The object pool: reuse order, callbacks, the double-release check and the size limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/ObjectPool.h"

namespace {

TEST(ObjectPoolTest, ReusesTheLastReleasedRunsEachCallbackAndDestroysBeyondTheMaximum) {
    std::vector<std::string> log;
    int made = 0;
    // Items are numbered as they are made, so the log shows which one each callback received. The
    // last argument limits the pool to two idle items, and the true switches on the double-release
    // check.
    Engine::ObjectPool<int> pool([&] { return ++made; },
                                 [&](int i) { log.push_back("get " + std::to_string(i)); },
                                 [&](int i) { log.push_back("release " + std::to_string(i)); },
                                 [&](int i) { log.push_back("destroy " + std::to_string(i)); }, true, 10, 2);
    // The declarators run from left to right, so a, b and c are 1, 2 and 3.
    const int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(3, pool.CountActive());
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);  // the pool keeps two
    EXPECT_EQ(b, pool.Get()) << "last released, first taken";
    EXPECT_EQ((std::vector<std::string>{"get 1", "get 2", "get 3", "release 1", "release 2", "release 3",
                                        "destroy 3", "get 2"}),
              log);
    // Only a is left idle: b was taken again and c was destroyed after its release callback had
    // run. Taking b made nothing new, so made stays 3.
    EXPECT_EQ(1, pool.CountInactive());
    EXPECT_EQ(3, made);
}

TEST(ObjectPoolTest, ReleasingTwiceThrowsUnlessTheCheckIsOff) {
    Engine::ObjectPool<int> checked([] { return 7; });
    const int item = checked.Get();
    checked.Release(item);
    EXPECT_THROW(checked.Release(item), Engine::InvalidOperationException);
    EXPECT_EQ(1, checked.CountInactive());

    Engine::ObjectPool<int> unchecked([] { return 7; }, nullptr, nullptr, nullptr, false);
    unchecked.Release(unchecked.Get());
    // With the check off, the pool accepts an equal item a second time. Callbacks may be null.
    EXPECT_NO_THROW(unchecked.Release(7));
    // A maximum of zero is refused by the constructor.
    EXPECT_THROW(Engine::ObjectPool<int>([] { return 0; }, nullptr, nullptr, nullptr, true, 10, 0),
                 Engine::ArgumentException);
}

}  // namespace
