#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/Utilities/DomainEvent/DomainEventsTestSupport.h"

using namespace BusTest;

TEST(RegisterAsObservableTest, EachSubscriptionForwardsUntilDisposedOnce) {
    std::vector<int> a, b;
    auto sa = DomainEvents::RegisterAsObservable<Ping>().Subscribe([&](const Ping& e) { a.push_back(e.n); });
    auto obs = DomainEvents::RegisterAsObservable<Ping>();
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Ping>());  // nothing until subscribed
    auto sb = obs.Subscribe([&](const Ping& e) { b.push_back(e.n); });
    EXPECT_EQ(2u, DomainEvents::HandlerCount<Ping>());
    DomainEvents::Raise(Ping{1});
    sa.Dispose();
    sa.Dispose();  // the second dispose unregisters nothing more
    EXPECT_EQ(1u, DomainEvents::HandlerCount<Ping>());
    DomainEvents::Raise(Ping{2});
    EXPECT_EQ((std::vector<int>{1}), a);
    EXPECT_EQ((std::vector<int>{1, 2}), b);
    sb.Dispose();
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Ping>());
}

TEST(RegisterAsObservableTest, AValueSubscriptionIsHeldStronglyUntilDisposed) {
    std::vector<int> seen;
    {
        auto s =
            DomainEvents::RegisterAsObservable<Ping>().Subscribe([&](const Ping& e) { seen.push_back(e.n); });
    }  // the handle is dropped, the subscription is not disposed
    DomainEvents::Raise(Ping{1});
    EXPECT_EQ((std::vector<int>{1}), seen);
}

TEST(RegisterAsObservableTest, AClassSubscriptionLastsAsLongAsItsHandle) {
    std::vector<int> seen;
    auto s = std::make_unique<Engine::Rx::Subscription>(DomainEvents::RegisterAsObservable<Note>().Subscribe(
        [&](const std::shared_ptr<Note>& e) { seen.push_back(e->n); }));
    DomainEvents::Raise(std::make_shared<Note>(1));
    DomainEvents::Raise(std::make_shared<Note>(2));
    s.reset();  // dropped without a dispose: its forwarding object goes with it
    DomainEvents::Raise(std::make_shared<Note>(3));
    EXPECT_EQ((std::vector<int>{1, 2}), seen);
    EXPECT_EQ(0u, DomainEvents::HandlerCount<Note>());

    // Disposed from inside its own handler: no call after that, nothing freed under it.
    Engine::Rx::Subscription self;
    int calls = 0;
    self = DomainEvents::RegisterAsObservable<Note>().Subscribe([&](const std::shared_ptr<Note>&) {
        ++calls;
        self.Dispose();
    });
    DomainEvents::Raise(std::make_shared<Note>(4));
    DomainEvents::Raise(std::make_shared<Note>(5));
    EXPECT_EQ(1, calls);
}
