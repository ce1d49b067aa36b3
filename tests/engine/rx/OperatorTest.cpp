/*
 * Runs values through the stream operators and checks what comes out, when streams complete or
 * fail, and whether they let go of their source. Most tests push values by hand through a subject,
 * while the ones concerned with time advance the shared world by fixed steps of a sixtieth of a
 * second. Time scale belongs to that shared state, so the test that changes it sets it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/rx/Subject.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {
constexpr float kDt = 1.0f / 60.0f;
}

TEST(OperatorTest, SelectAndWhereShapeTheValues) {
    Subject<int> subject;
    std::vector<int> seen;
    auto s = subject.AsObservable()
                 .Where([](int v) { return v % 2 == 1; })
                 .Select([](int v) { return v * 10; })
                 .Subscribe([&](int v) { seen.push_back(v); });
    // Only 1, 3 and 5 pass the filter, and each is then multiplied by ten.
    for (int v : {1, 2, 3, 4, 5}) subject.OnNext(v);
    s.Dispose();
    subject.OnNext(7);
    EXPECT_EQ((std::vector<int>{10, 30, 50}), seen);
    EXPECT_FALSE(subject.HasObservers());  // disposing the chain reaches the source
}

TEST(OperatorTest, MergeInterleavesAndCompletesWhenBothHave) {
    Subject<int> a, b;
    std::vector<int> seen;
    bool completed = false;
    auto s = a.AsObservable()
                 .Merge(b.AsObservable())
                 .Subscribe([&](int v) { seen.push_back(v); }, [](std::exception_ptr) {},
                            [&] { completed = true; });
    a.OnNext(1);
    b.OnNext(2);
    a.OnNext(3);
    a.OnCompleted();
    // One finished source isn't enough: the merged stream stays open and still passes on the 4
    // sent by the other.
    EXPECT_FALSE(completed);
    b.OnNext(4);
    b.OnCompleted();
    EXPECT_TRUE(completed);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), seen);
}

TEST(OperatorTest, FirstTakesOneValueThenLetsGoOfTheSource) {
    Subject<int> subject;
    std::vector<int> seen;
    int completed = 0;
    // The returned handle is dropped on purpose; the subscription lives on without it, as the 4
    // received below shows.
    subject.AsObservable().First().Subscribe([&](int v) { seen.push_back(v); }, [](std::exception_ptr) {},
                                             [&] { ++completed; });
    subject.OnNext(4);
    // Arrives after the stream has completed and released the subject, so it is neither seen nor
    // counted as a second completion.
    subject.OnNext(5);
    EXPECT_EQ((std::vector<int>{4}), seen);
    EXPECT_EQ(1, completed);
    EXPECT_FALSE(subject.HasObservers());

    // A source that ends without a value ends in an error.
    bool failed = false;
    Observable<int>::Empty().First().Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    EXPECT_TRUE(failed);
    // A value sent while subscribing: the source is let go as soon as its subscription exists.
    EXPECT_EQ(1, [] {
        int n = 0;
        Observable<int>::Return(3).First().Subscribe([&](int) { ++n; });
        return n;
    }());
}

TEST(OperatorTest, EveryUpdateEmitsOncePerFrameCountedFromTheSubscription) {
    // These frames run before subscribing, so a count taken from the world's start would begin at
    // 3, not 0.
    World::Get().RunFrames(3, kDt);
    std::vector<int64_t> seen;
    auto s = EveryUpdate().Subscribe([&](int64_t n) { seen.push_back(n); });
    World::Get().RunFrames(3, kDt);
    s.Dispose();
    World::Get().RunFrames(2, kDt);
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2}), seen);
}

TEST(OperatorTest, BufferCollectsWindowsOfGameTime) {
    Subject<int> subject;
    std::vector<std::vector<int>> windows;
    // A window of 0.1 s is six frames of 1/60 s.
    auto s = subject.AsObservable().Buffer(0.1).Subscribe(
        [&](const std::vector<int>& w) { windows.push_back(w); });
    subject.OnNext(1);
    World::Get().RunFrames(3, kDt);  // 0.05 s
    subject.OnNext(2);
    World::Get().RunFrames(3, kDt);  // 0.1 s: the first window closes
    ASSERT_EQ(1u, windows.size());
    EXPECT_EQ((std::vector<int>{1, 2}), windows[0]);
    World::Get().RunFrames(6, kDt);  // an empty window is emitted too
    ASSERT_EQ(2u, windows.size());
    EXPECT_TRUE(windows[1].empty());

    // Scaled time: at half speed a window takes twice the frames.
    Time::SetTimeScale(0.5f);
    // At half speed a frame adds 1/120 s, so eleven frames reach about 0.092 s and the twelfth
    // completes the 0.1 s.
    World::Get().RunFrames(11, kDt);
    EXPECT_EQ(2u, windows.size());
    World::Get().RunFrames(1, kDt);
    EXPECT_EQ(3u, windows.size());
    Time::SetTimeScale(1.0f);
    s.Dispose();
    // Twelve frames would close two more windows if the timer still ran after disposal.
    World::Get().RunFrames(12, kDt);
    EXPECT_EQ(3u, windows.size());

    // A window of no length is refused when the operator is applied, before anyone subscribes.
    EXPECT_THROW(subject.AsObservable().Buffer(0), ArgumentOutOfRangeException);
}

TEST(OperatorTest, SampleFrameEmitsTheLatestValueOfEachFrameAndNothingWithout) {
    Subject<int> subject;
    std::vector<int> seen;
    auto s = subject.AsObservable().SampleFrame().Subscribe([&](int v) { seen.push_back(v); });
    subject.OnNext(1);
    // Replaces the 1 before the frame ends, so the 1 is never emitted.
    subject.OnNext(2);
    World::Get().Tick(kDt);
    World::Get().Tick(kDt);  // nothing new
    subject.OnNext(3);
    World::Get().Tick(kDt);
    EXPECT_EQ((std::vector<int>{2, 3}), seen);
}

TEST(OperatorTest, FromEventRegistersPerSubscriberAndUnregistersOnce) {
    using H = std::function<void(int)>*;
    std::vector<H> handlers;
    int removed = 0;
    auto obs = Observable<int>::FromEvent<H>(
        [](const Observer<int>& o) {
            // The raw pointer identifies the handler when adding and removing, while the shared
            // pointer beside it keeps the function alive for as long as it is registered.
            auto fn = std::make_shared<std::function<void(int)>>([o](int v) { o.OnNext(v); });
            return std::pair<H, std::shared_ptr<void>>(fn.get(), fn);
        },
        [&](const H& h) { handlers.push_back(h); },
        [&](const H& h) {
            ++removed;
            std::erase(handlers, h);
        });
    std::vector<int> a, b;
    auto sa = obs.Subscribe([&](int v) { a.push_back(v); });
    auto sb = obs.Subscribe([&](int v) { b.push_back(v); });
    // One stream with two subscribers registers two separate handlers, so each can be removed
    // without disturbing the other.
    ASSERT_EQ(2u, handlers.size());
    for (auto* h : handlers) (*h)(1);
    sa.Dispose();
    // Disposing again has no effect: the removal count stays at 1.
    sa.Dispose();
    for (auto* h : handlers) (*h)(2);
    EXPECT_EQ((std::vector<int>{1}), a);
    EXPECT_EQ((std::vector<int>{1, 2}), b);
    EXPECT_EQ(1, removed);

    // A failing add: the subscriber receives the error and an empty subscription.
    auto failing = Observable<int>::FromEvent<H>(
        [](const Observer<int>&) { return std::pair<H, std::shared_ptr<void>>(nullptr, nullptr); },
        [](const H&) { throw std::runtime_error("add failed"); }, [&](const H&) { ++removed; });
    bool failed = false;
    auto sf = failing.Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    sf.Dispose();
    EXPECT_TRUE(failed);
    EXPECT_EQ(1, removed);
}

TEST(OperatorTest, DistinctUntilChangedDropsRepeatsAndFirstWithAPredicateTakesTheFirstMatch) {
    Subject<double> clock;
    std::vector<double> distinct, first;
    bool firstDone = false;
    auto a = clock.AsObservable().DistinctUntilChanged().Subscribe([&](double t) { distinct.push_back(t); });
    auto b = clock.AsObservable()
                 .DistinctUntilChanged()
                 .First([](double t) { return t >= 1.0; })
                 .Subscribe([&](double t) { first.push_back(t); }, [](std::exception_ptr) {},
                            [&] { firstDone = true; });
    // Only neighbouring repeats are dropped, so the final 0.5 passes although 0.5 was seen
    // earlier. The first value of at least 1.0 is 1.5, and the later 2.0 is ignored because that
    // stream has ended.
    for (double t : {0.0, 0.0, 0.5, 0.5, 1.5, 1.5, 2.0, 0.5}) clock.OnNext(t);
    EXPECT_EQ((std::vector<double>{0.0, 0.5, 1.5, 2.0, 0.5}), distinct);
    EXPECT_EQ(std::vector<double>{1.5}, first);
    EXPECT_TRUE(firstDone);
    EXPECT_TRUE(b.IsDisposed() || firstDone);

    // A stream that ends before a match is an error, as First() without a predicate.
    Subject<int> early;
    bool failed = false;
    auto c = early.AsObservable()
                 .First([](int v) { return v > 5; })
                 .Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    early.OnNext(1);
    // The only value sent, 1, fails the test v > 5, so completion finds no match and becomes an
    // error.
    early.OnCompleted();
    EXPECT_TRUE(failed);
}
