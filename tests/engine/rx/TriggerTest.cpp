// The object-bound streams (pointer triggers, a button's clicks, disabling, parent changes) and
// the combining operators, on the frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/rx/ObservableTriggers.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

class RxTriggerTest : public TarnTest::FreshWorld {};

TEST_F(RxTriggerTest, PointerStreamsHearTheEventSystemOnTheirObjectAndEndWithIt) {
    GameObject* go = GameObject::Create("Pressable");
    std::vector<std::string> seen;
    bool downDone = false;
    // Kept to show that the handler receives the very event data the caller passed in, not a copy
    // of it.
    PointerEventData* heard = nullptr;
    Rx::OnPointerDownAsObservable(go).Subscribe(
        [&](PointerEventData* d) {
            seen.push_back("down");
            heard = d;
        },
        [](std::exception_ptr) {}, [&] { downDone = true; });
    Rx::OnPointerUpAsObservable(go).Subscribe([&](PointerEventData*) { seen.push_back("up"); });
    auto click =
        Rx::OnPointerClickAsObservable(go).Subscribe([&](PointerEventData*) { seen.push_back("click"); });
    // A second stream of a kind shares its trigger.
    Rx::OnPointerDownAsObservable(go).Subscribe([&](PointerEventData*) { seen.push_back("down2"); });
    // Two pointer-down subscriptions were made on go, yet it carries one trigger component; a
    // trigger for each subscription would give 2 here.
    EXPECT_EQ(1u, go->GetComponents<Rx::ObservablePointerDownTrigger>().size());

    PointerEventData data;
    ExecuteEvents::Execute<IPointerDownHandler>(go, &IPointerDownHandler::OnPointerDown, data);
    ExecuteEvents::Execute<IPointerUpHandler>(go, &IPointerUpHandler::OnPointerUp, data);
    ExecuteEvents::Execute<IPointerClickHandler>(go, &IPointerClickHandler::OnPointerClick, data);
    click.Dispose();
    // The object can still be clicked, but its only click subscriber has left, so "click" stays in
    // the record once.
    ExecuteEvents::Execute<IPointerClickHandler>(go, &IPointerClickHandler::OnPointerClick, data);
    EXPECT_EQ((std::vector<std::string>{"down", "down2", "up", "click"}), seen);
    EXPECT_EQ(&data, heard);

    Object::Destroy(go);
    // The streams complete when the frame processes the destruction, so downDone is checked after
    // the Tick and not right after Destroy.
    world().Tick();
    EXPECT_TRUE(downDone);
}

TEST_F(RxTriggerTest, AButtonsClickStreamFollowsItsPressesUntilDisposed) {
    GameObject* go = GameObject::Create("Button");
    auto* button = go->AddComponent<Button>();
    int a = 0, b = 0;
    auto first = Rx::OnClickAsObservable(button).Subscribe([&](Rx::Unit) { ++a; });
    Rx::OnClickAsObservable(button).Subscribe([&](Rx::Unit) { ++b; });
    button->Press();
    // Disposing one click subscription must leave the other on the same button alone: a stops at 1
    // while b goes on to 2.
    first.Dispose();
    button->Press();
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    // A button that is not interactable ignores Press, so the stream has nothing to pass on and b
    // stays at 2.
    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(2, b);
}

TEST_F(RxTriggerTest, TheDisableStreamTellsEachDeactivationOfItsObject) {
    GameObject* go = GameObject::Create("Screen");
    int disabled = 0;
    bool done = false;
    Rx::OnDisableAsObservable(go).Subscribe([&](Rx::Unit) { ++disabled; }, [](std::exception_ptr) {},
                                            [&] { done = true; });
    go->SetActive(false);
    go->SetActive(true);
    // Only the switch to inactive counts; turning the object on again adds nothing.
    EXPECT_EQ(1, disabled);
    // The object is active again here, which is why its destruction can give a second disable
    // notice before the stream completes.
    Object::Destroy(go);
    world().Tick();
    EXPECT_EQ(2, disabled);  // destruction disables it first
    EXPECT_TRUE(done);
}

TEST_F(RxTriggerTest, ParentChangesOfTheObjectOrAnAncestorAreTold) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle");
    GameObject* leaf = GameObject::Create("Leaf");
    GameObject* other = GameObject::Create("Other");
    // Both links are made before the subscription, so they do not count towards told.
    middle->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(middle->transform());
    auto* watcher = leaf->AddComponent<MonoBehaviour>();
    int told = 0;
    bool done = false;
    Rx::OnTransformParentChangedAsObservable(watcher).Subscribe(
        [&](Rx::Unit) { ++told; }, [](std::exception_ptr) {}, [&] { done = true; });
    leaf->transform()->SetParent(root->transform());
    EXPECT_EQ(1, told);
    leaf->transform()->SetParent(middle->transform());
    middle->transform()->SetParent(other->transform());  // an ancestor moved
    EXPECT_EQ(3, told);
    other->transform()->SetParent(root->transform());  // a sibling tree: not ours
    root->transform()->SetParent(nullptr);             // no change
    // The fourth notice comes from moving other, which by then is the parent of middle and so an
    // ancestor of leaf. Root had no parent, so giving it none adds nothing.
    EXPECT_EQ(4, told);
    // Only the component goes, leaf itself stays under middle. The later move of middle would
    // therefore still be told if the stream had not ended with its watcher.
    Object::Destroy(watcher);
    world().Tick();
    middle->transform()->SetParent(root->transform());
    EXPECT_EQ(4, told);
    EXPECT_TRUE(done);
}

TEST_F(RxTriggerTest, CombineLatestWaitsForEverySourceThenEmitsOnEachChange) {
    Rx::Subject<int> a, b;
    std::vector<std::vector<int>> seen;
    bool done = false;
    auto s = Rx::Observable<int>::CombineLatest({a.AsObservable(), b.AsObservable()})
                 .Subscribe([&](const std::vector<int>& v) { seen.push_back(v); }, [](std::exception_ptr) {},
                            [&] { done = true; });
    a.OnNext(1);
    a.OnNext(2);
    // Nothing can be emitted while b has no value. Of a's two values only the latest is kept, so
    // b's 10 gives {2, 10} and never {1, 10}.
    EXPECT_TRUE(seen.empty());
    b.OnNext(10);
    a.OnNext(3);
    EXPECT_EQ((std::vector<std::vector<int>>{{2, 10}, {3, 10}}), seen);
    // A finished source keeps its last value in the combination: b's 11 is still paired with a's
    // 3. The whole stream completes only once both sources have.
    a.OnCompleted();
    EXPECT_FALSE(done);
    b.OnNext(11);
    b.OnCompleted();
    EXPECT_EQ((std::vector<int>{3, 11}), seen.back());
    EXPECT_TRUE(done);

    bool emptyDone = false;
    // With no sources there is nothing to wait for, so completion arrives inside Subscribe and no
    // list is emitted.
    Rx::Observable<int>::CombineLatest({}).Subscribe([](const std::vector<int>&) {},
                                                     [](std::exception_ptr) {}, [&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone);
}

TEST_F(RxTriggerTest, CombinedPerFrameWatchesSeeAChangeWithinAFrame) {
    auto* owner = GameObject::Create("Owner")->AddComponent<MonoBehaviour>();
    bool x = false, y = false;
    std::vector<bool> any;
    Rx::Observable<bool>::CombineLatest({Rx::ObserveEveryValueChanged(owner, [&] { return x; }),
                                         Rx::ObserveEveryValueChanged(owner, [&] { return y; })})
        .Select([](const std::vector<bool>& v) { return v[0] || v[1]; })
        .DistinctUntilChanged()
        .Subscribe([&](bool v) { any.push_back(v); });
    // Each watch gives its current value on subscribing, so the combined result is known before
    // any frame has run.
    EXPECT_EQ(std::vector<bool>{false}, any);
    y = true;
    world().Tick();
    // The result was already true through y, so DistinctUntilChanged holds this change back and
    // the record does not grow.
    x = true;
    world().Tick();
    EXPECT_EQ((std::vector<bool>{false, true}), any);
    // Both inputs fall within one frame. If they are noticed one after the other, the state in
    // between is still true and is held back, so a single false is recorded.
    x = y = false;
    world().Tick();
    EXPECT_EQ((std::vector<bool>{false, true, false}), any);
}

TEST_F(RxTriggerTest, DebounceFrameGivesTheLastOfABurstOneFrameAfterIt) {
    Rx::Subject<int> source;
    std::vector<std::pair<int, int>> seen;  // value, frame
    source.AsObservable().DebounceFrame().Subscribe([&](int v) { seen.push_back({v, Time::frameCount()}); });
    world().Tick();
    // Values sent between ticks belong to this frame number; the expected frames below are counted
    // from it.
    const int start = Time::frameCount();
    source.OnNext(1);
    source.OnNext(2);  // same burst: only 2 passes
    world().Tick();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, start + 1}}), seen);
    source.OnNext(3);
    world().Tick();
    source.OnNext(4);
    // More frames than the last value needs, to show that 4 passes once and is not repeated.
    world().RunFrames(3);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, start + 1}, {3, start + 2}, {4, start + 3}}), seen);

    // A per-frame watch changing in consecutive frames yields one reaction, a frame after the last.
    auto* owner = GameObject::Create("Owner")->AddComponent<MonoBehaviour>();
    int value = 0;
    std::vector<std::pair<int, int>> reacted;
    Rx::ObserveEveryValueChanged(owner, [&] { return value; }).DebounceFrame().Subscribe([&](int v) {
        reacted.push_back({v, Time::frameCount()});
    });
    world().Tick();
    reacted.clear();  // the first value
    value = 1;
    world().Tick();
    value = 2;
    world().Tick();
    // The frame in which the watch saw 2. The value 1, seen a frame earlier, was due in this same
    // frame but was replaced by 2, so the one reaction falls in the frame after.
    const int last = Time::frameCount();
    world().RunFrames(3);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, last + 1}}), reacted);
}

TEST_F(RxTriggerTest, ThrottleFirstLetsOnePassPerWindowOnTheGameClock) {
    Rx::Subject<int> source;
    std::vector<int> seen;
    source.AsObservable().ThrottleFirst(1.0).Subscribe([&](int v) { seen.push_back(v); });
    source.OnNext(1);
    world().RunFor(0.5f);
    source.OnNext(2);
    world().RunFor(0.5f);
    source.OnNext(3);
    // Value 1 opens a window of one second. Value 2 comes at 0.5 and is dropped rather than
    // delayed; value 3 comes at 1.0, when the window is over, and passes.
    EXPECT_EQ((std::vector<int>{1, 3}), seen);
}

TEST_F(RxTriggerTest, ASerialDisposableKeepsOnlyTheLatestSubscription) {
    Rx::Subject<int> source;
    int a = 0, b = 0, c = 0;
    Rx::SerialDisposable serial;
    serial.SetDisposable(source.Subscribe([&](int) { ++a; }));
    // Putting in the second subscription disposes the first, so a never hears the value sent next.
    serial.SetDisposable(source.Subscribe([&](int) { ++b; }));
    source.OnNext(0);
    EXPECT_EQ(0, a);
    EXPECT_EQ(1, b);
    serial.Dispose();
    source.OnNext(0);
    EXPECT_EQ(1, b);
    serial.SetDisposable(source.Subscribe([&](int) { ++c; }));  // after the dispose: disposed at once
    source.OnNext(0);
    EXPECT_EQ(0, c);
    EXPECT_TRUE(serial.IsDisposed());
}

}  // namespace
