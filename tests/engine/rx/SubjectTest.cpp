/*
 * Checks push streams by recording what each handler hears and comparing that record with the
 * expected order. A Subject hands values to its subscribers, and the Subscription it returns, or
 * an owner given through AddTo, ends one of them. The property and collection tests use the same
 * subscribe-and-record pattern on top of stored state. Tests with an owning component need a World
 * Tick, because a destroyed object is still there until a frame processes the destruction.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

using namespace Engine;
using namespace Engine::Rx;

TEST(SubjectTest, SubscribersHearEachValueInOrderUntilDisposed) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    a.Dispose();  // a second dispose does nothing
    subject.OnNext(2);
    // Value 1 reaches a and then b, the order in which they subscribed. Value 2 is sent after a
    // has left, so it adds only "b2".
    EXPECT_EQ((std::vector<std::string>{"a1", "b1", "b2"}), seen);
    EXPECT_TRUE(a.IsDisposed());
    EXPECT_FALSE(b.IsDisposed());
    b.Dispose();
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, ChangesMadeByAHandlerApplyFromTheNextValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the handler that captures them by reference, since that handler fills late
    // and disposes second while a value is still being sent.
    Subscription late, second;
    auto first = subject.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        if (v == 1) {
            late = subject.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
            second.Dispose();
        }
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    // "second" was disposed during the first value: its dispose stops it at once.
    EXPECT_EQ((std::vector<std::string>{"first1", "first2", "late2"}), seen);
}

TEST(SubjectTest, CompletionAndErrorEndTheStreamAlsoForLateSubscribers) {
    Subject<int> done;
    int completed = 0;
    // The returned subscription is dropped here and the handlers still run, so letting go of it
    // does not unsubscribe.
    done.Subscribe([](int) {}, [](std::exception_ptr) {}, [&] { ++completed; });
    done.OnCompleted();
    done.OnNext(1);
    done.Subscribe([](int) { FAIL(); }, [](std::exception_ptr) {}, [&] { ++completed; });
    // One count comes from OnCompleted, the other from the late Subscribe, which is told of the
    // end at once.
    EXPECT_EQ(2, completed);

    Subject<int> failed;
    std::string message;
    // The error is sent before anyone listens, so the subject has to keep it for the subscriber
    // that follows.
    failed.OnError(std::make_exception_ptr(std::runtime_error("bad")));
    failed.Subscribe([](int) {},
                     [&](std::exception_ptr e) {
                         try {
                             std::rethrow_exception(e);
                         } catch (const std::runtime_error& ex) {
                             message = ex.what();
                         }
                     });
    EXPECT_EQ("bad", message);
    // Without an error handler the error reaches the code that sent it.
    Subject<int> unhandled;
    unhandled.Subscribe([](int) {});
    EXPECT_THROW(unhandled.OnError(std::make_exception_ptr(std::runtime_error("x"))), std::runtime_error);
}

TEST(SubjectTest, AddToDisposesWhenTheComponentsDestructionIsProcessed) {
    Subject<Unit> subject;
    auto* go = GameObject::Create("holder");
    auto* host = go->AddComponent<MonoBehaviour>();
    int heard = 0;
    subject.Subscribe([&](Unit) { ++heard; }).AddTo(host);
    subject.OnNext({});
    Object::Destroy(go);
    subject.OnNext({});  // destruction not processed yet
    World::Get().Tick();
    subject.OnNext({});
    // The two are the value sent before Destroy and the one sent between Destroy and Tick.
    EXPECT_EQ(2, heard);
    EXPECT_FALSE(subject.HasObservers());

    CompositeDisposable group;
    subject.Subscribe([&](Unit) { ++heard; }).AddTo(group);
    group.Dispose();
    subject.Subscribe([&](Unit) { ++heard; }).AddTo(group);  // disposed at once
    subject.OnNext({});
    EXPECT_EQ(2, heard);
}

TEST(SubjectTest, ADisposedSubscriptionLeavesTheComponentsDestroyToken) {
    Subject<Unit> subject;
    auto* host = GameObject::Create("holder")->AddComponent<MonoBehaviour>();
    const CancellationState* token = host->GetCancellationTokenOnDestroy().Id();
    // Each round adds a callback to the token and must take it out again on Dispose; otherwise a
    // long-lived component would gather 100000 dead entries.
    for (int i = 0; i < 100000; ++i) subject.Subscribe([](Unit) {}).AddTo(host).Dispose();
    EXPECT_EQ(0u, token->callbacks.size());
    EXPECT_FALSE(subject.HasObservers());

    // One still subscribed is disposed with the component, as before.
    int heard = 0;
    subject.Subscribe([&](Unit) { ++heard; }).AddTo(host);
    EXPECT_EQ(1u, token->callbacks.size());
    Object::Destroy(host->gameObject());
    World::Get().Tick();
    subject.OnNext({});
    EXPECT_EQ(0, heard);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(ReactivePropertyTest, SubscriberGetsTheCurrentValueThenEachChange) {
    ReactiveProperty<int> prop(5);
    std::vector<int> seen;
    auto s = prop.Subscribe([&](int v) { seen.push_back(v); });
    prop.SetValue(5);  // equal: nobody hears it
    prop.SetValue(7);
    prop.SetValueAndForceNotify(7);
    s.Dispose();
    prop.SetValue(9);
    // 5 arrives on subscribing, 7 for the change and 7 again for the forced notice. 9 is set after
    // the dispose, so it is stored but not heard.
    EXPECT_EQ((std::vector<int>{5, 7, 7}), seen);
    EXPECT_EQ(9, prop.Value());
}

TEST(ReactiveCollectionTest, PublishesAddsAndRemovesWithTheirIndex) {
    ReactiveCollection<std::string> list;
    std::vector<std::string> seen;
    list.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        seen.push_back("+" + std::to_string(e.Index) + e.Value);
    });
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        seen.push_back("-" + std::to_string(e.Index) + e.Value);
    });
    list.Add("A");
    list.Add("B");
    list.Insert(0, "C");
    // The list is C, A, B at this point, so index 1 takes out A and leaves C, B: the count is 2, B
    // sits at index 1, and index 2 is just past the end.
    list.RemoveAt(1);
    EXPECT_EQ((std::vector<std::string>{"+0A", "+1B", "+0C", "-1A"}), seen);
    EXPECT_EQ(2, list.Count());
    EXPECT_EQ("B", list[1]);
    EXPECT_THROW(list[2], ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), ArgumentOutOfRangeException);
}
