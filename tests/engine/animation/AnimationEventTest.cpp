/*
 * Steps animators over states with timed events and compares what the receivers heard, in order,
 * with what the playhead crossed. The receivers are small components whose methods are reflected
 * by name; most of those methods append a line to one shared list. Time passes either through
 * world frames, which also move the clock, or through a direct Update on the animator, which
 * leaves the clock where it is. The later tests change receivers, playhead or controller while
 * events are being sent.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "tests/AnimatorFixtures.h"
#include "tests/FailFast.h"

using namespace Engine;
using namespace TarnTest;

namespace {

// Shared by all tests and never reset by itself, so a test that reads it has to clear it first.
std::vector<std::string> g_calls;

// Has one method for each kind of parameter an event can carry, one without a parameter and one
// that throws.
struct Receiver : MonoBehaviour {
    // The time in the line is the world's clock, not the state's time. Under a direct Update the
    // clock stands still, which is why some tests expect @0.
    void OnKey(const std::string& key) { g_calls.push_back(Format("key {0} @{1}", key, Time::time())); }
    void OnCount(int n) { g_calls.push_back(Format("count {0}", n)); }
    void OnRatio(float f) { g_calls.push_back(Format("ratio {0}", f)); }
    void OnFlag(bool b) { g_calls.push_back(Format("flag {0}", b)); }
    void OnPing() { g_calls.push_back("ping"); }
    void OnObject(Object* o) { g_calls.push_back(o ? "object " + o->name() : std::string("object null")); }
    void Fail() { throw std::runtime_error("receiver failed"); }
    // An event names its method by a string, so a method has to be listed here under that name to
    // be found.
    static void Reflect(TypeBuilder<Receiver>& t) {
        t.Method("OnKey", &Receiver::OnKey);
        t.Method("OnCount", &Receiver::OnCount);
        t.Method("OnRatio", &Receiver::OnRatio);
        t.Method("OnFlag", &Receiver::OnFlag);
        t.Method("OnPing", &Receiver::OnPing);
        t.Method("OnObject", &Receiver::OnObject);
        t.Method("Fail", &Receiver::Fail);
    }
};
inline const AutoRegister<Receiver> kReceiverType;

// A second receiver type with one of the same methods.
struct Echo : MonoBehaviour {
    Ref<Animator> animator;
    std::shared_ptr<AnimatorController> replacement;
    void OnKey(const std::string& key) { g_calls.push_back("echo " + key); }
    void Fail() { g_calls.push_back("echo fail"); }
    // Jump and Swap change the animator from inside one of its own events. They add nothing to the
    // list, so what is in it came from other events.
    void Jump(const std::string& state) { animator->Play(state); }
    void Swap() { animator->SetRuntimeAnimatorController(replacement); }
    static void Reflect(TypeBuilder<Echo>& t) {
        t.Method("OnKey", &Echo::OnKey);
        t.Method("Fail", &Echo::Fail);
        t.Method("Jump", &Echo::Jump);
        t.Method("Swap", &Echo::Swap);
    }
};
inline const AutoRegister<Echo> kEchoType;

// A receiver that adds a second receiver on its second call.
struct Grower : MonoBehaviour {
    int calls = 0;
    void OnPing() {
        g_calls.push_back(Format("grow {0}", ++calls));
        // The component list grows while the event is still being sent to this object.
        if (calls == 2) gameObject()->AddComponent<Receiver>();
    }
    static void Reflect(TypeBuilder<Grower>& t) { t.Method("OnPing", &Grower::OnPing); }
};
inline const AutoRegister<Grower> kGrowerType;

// A receiver that steps its animator once more while it is being destroyed.
struct LastWord : MonoBehaviour {
    Ref<Animator> animator;
    void OnPing() { g_calls.push_back("last word"); }
    void OnDestroy() override {
        // This step can send an event to the very component that is being destroyed. The check
        // covers an animator that was never set or is already gone.
        if (animator) animator->Update(1);
    }
    static void Reflect(TypeBuilder<LastWord>& t) { t.Method("OnPing", &LastWord::OnPing); }
};
inline const AutoRegister<LastWord> kLastWordType;

}  // namespace

TEST(AnimationEventTest, LoopingStateSendsItsEventsOnEveryRunAcrossWraps) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    AddAnimator(
        go, Controller(
                {Layer("Base Layer",
                       {State("Spin", 1, true, {Event(0.25f, "OnKey", "a"), Event(0, "OnKey", "start")})})}));
    World::Get().RunFrames(20, kFrame);  // 2.5 s
    // The event at 0 goes out with the first step, which ends at 0.125. Later it goes out at 1 and
    // 2, as soon as a step lands on the wrap, not one frame after it.
    EXPECT_EQ((std::vector<std::string>{"key start @0.125", "key a @0.25", "key start @1", "key a @1.25",
                                        "key start @2", "key a @2.25"}),
              g_calls);
}

TEST(AnimationEventTest, OneLongStepSendsEveryCrossedEventInOrder) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer",
                              {State("Spin", 1, true, {Event(0.75f, "OnCount"), Event(0.25f, "OnPing")})})}));
    a->Update(2.5f);
    // The step crosses 0.25, 0.75, 1.25, 1.75 and 2.25; the next OnCount, at 2.75, lies beyond it.
    // The count is 0 because the event's number was left at its default.
    EXPECT_EQ((std::vector<std::string>{"ping", "count 0", "ping", "count 0", "ping"}), g_calls);
}

TEST(AnimationEventTest, ALoneEventIsSentOnEveryRunALongStepCrossesEitherWay) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.25f, "OnPing")})})}));
    a->Update(2.5f);  // 0 -> 2.5: 0.25, 1.25, 2.25
    EXPECT_EQ(3u, g_calls.size());
    a->SetSpeed(-1);
    a->Update(2.0f);  // 2.5 -> 0.5 backwards: 2.25, 1.25
    EXPECT_EQ(5u, g_calls.size());
    // Forward again, then in small steps, then from a time a Play jumped to.
    a->SetSpeed(1);
    a->Update(1.0f);  // 0.5 -> 1.5: 1.25
    EXPECT_EQ(6u, g_calls.size());
    for (int i = 0; i < 8; ++i) a->Update(0.125f);  // 1.5 -> 2.5: 2.25
    EXPECT_EQ(7u, g_calls.size());
    a->Play("Spin", 0, 0.25f);
    a->Update(0);  // starts at 0.25: sent at its start
    // From 0.25 to 0.75. The event at 0.25 was already sent at the start, so it must not go out
    // again; the total rises by one for both updates together.
    a->Update(0.5f);
    EXPECT_EQ(8u, g_calls.size());
    a->Update(1000.0f);  // a very long step sends the last runs only
    // The step crosses 1000 runs, but one step sends an event for at most 101 of them.
    EXPECT_EQ(8u + 101u, g_calls.size());
}

// A state so fast or so short that a frame's step crosses 1e30 runs, or a playhead where one
// run more no longer changes it: a step ends, and sends each event at most once per run and for
// at most 101 runs.
TEST(AnimationEventTest, AStepOverCountlessRunsEndsAndSendsTheEventsOfABoundedNumber) {
    TarnTest::FailFast guard;
    // The animator speed is set after the controller is in place, while length and state speed
    // belong to the content and are checked when the animator gets it. That is why just the
    // content cases expect an error line.
    struct Case {
        const char* name;
        float length, stateSpeed, animatorSpeed, startAt;
        int events;
        const char* log;  // the error line of the field, if any
    };
    const Case cases[] = {
        {"speed 1e30", 1, 1e30f, 1, 0, 1, "Spinner: state 'Spin': speed 1e+30 lies outside -1000 to 1000"},
        {"length 1e-30", 1e-30f, 1, 1, 0, 1, "Spinner: state 'Spin': length 1e-30 is shorter than 0.001 s"},
        {"two events at speed 1e30", 1, 1e30f, 1, 0, 2, "speed 1e+30 lies outside"},
        {"backwards at speed -1e30", 1, -1e30f, 1, 1000, 1, "speed -1e+30 lies outside"},
        {"animator speed 1e30", 1, 1, 1e30f, 0, 1, nullptr},
        {"two events, animator speed 1e30", 1, 1, 1e30f, 0, 2, nullptr},
        {"from run 1e17", 1, 1, 6000, 1e17f, 1, nullptr},
        {"two events from run 1e17", 1, 1, 6000, 1e17f, 2, nullptr},
        {"backwards from run 1e17", 1, 1, -6000, 1e17f, 1, nullptr},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        auto* go = GameObject::Create("npc");
        go->AddComponent<Receiver>();
        // Event times scale with the length, so they stay inside a state of 1e-30 s too.
        std::vector<AnimationEvent> events{Event(0.5f * c.length, "OnPing")};
        if (c.events == 2) events.push_back(Event(0.25f * c.length, "OnCount"));
        auto controller = Controller({Layer("Base Layer", {State("Spin", c.length, true, events)})});
        // Has to be set before the animator is added, so that the log opened below catches the
        // complaint about it.
        controller->layers[0].states[0].speed = c.stateSpeed;
        controller->SetName("Spinner");
        LogCapture log;
        auto* a = AddAnimator(go, controller);
        if (c.log) {
            EXPECT_EQ(1u, log.Count(LogType::Error)) << c.name;
            EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << c.name;
        }
        a->SetSpeed(c.animatorSpeed);
        if (c.startAt > 0) {
            a->Play("Spin", 0, c.startAt);
            // A step of 0 s carries out the Play, so the frames below begin at the requested run.
            // Whatever it sends is cleared before counting.
            a->Update(0);
        }
        g_calls.clear();
        for (int frame = 0; frame < 3; ++frame) {
            const size_t before = g_calls.size();
            a->Update(1.0f / 60);
            // At animator speed 6000 a frame asks for 100 runs, while neighbouring floats near
            // 1e17 lie about 8.6e9 apart. A loop counting run by run would never get on, so the
            // bound has to hold there as well.
            EXPECT_LE(g_calls.size() - before, 101u * c.events) << c.name << ", frame " << frame;
        }
        // Cases that start far along may send nothing, as their playhead may not move at all, so a
        // send is demanded only of those that start at 0.
        if (c.startAt == 0) {
            EXPECT_FALSE(g_calls.empty()) << c.name;
        }
        Object::Destroy(go);
    }
}

TEST(AnimationEventTest, ALoneEventFollowsReceiversAddedAndRemovedBetweenAndDuringItsSends) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Grower>();
    auto* a =
        AddAnimator(go, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.5f, "OnPing")})})}));
    // Each step goes from one whole run to the next and so crosses 0.5 exactly once.
    for (int i = 0; i < 4; ++i) a->Update(1);  // one run, one send each
    // The second send adds the Receiver, and its ping follows grow 2 at once: a component added
    // during a send still hears that same event, and each later one.
    EXPECT_EQ((std::vector<std::string>{"grow 1", "grow 2", "ping", "grow 3", "ping", "grow 4", "ping"}),
              g_calls);

    // The only receiver gone between two sends: nobody hears the next one, which warns.
    g_calls.clear();
    auto* lone = GameObject::Create("npc");
    auto* receiver = lone->AddComponent<Receiver>();
    auto* b = AddAnimator(
        lone, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.5f, "OnPing")})})}));
    b->Update(1);
    b->Update(1);
    Object::Destroy(receiver);
    // The destruction is carried out in this tick. It passes no time, so the animator crosses no
    // event meanwhile.
    World::Get().Tick(0);
    LogCapture log;
    b->Update(1);
    EXPECT_EQ((std::vector<std::string>{"ping", "ping"}), g_calls);
    EXPECT_EQ(1u, log.Count(LogType::Warning));
}

TEST(AnimationEventTest, ALoneLoopingEventInFrameStepsIsSentOncePerRunAtItsBoundaries) {
    struct Case {
        float at;
        std::vector<float> sends;  // seconds into the run of frames
    };
    // Together the cases fix which end of a step counts. An event at 0 is sent at the very start
    // and again at each wrap; one at the length is sent at the wraps but not at the start.
    const Case cases[] = {
        {0, {0.125f, 1, 2}},         // the start of the first step is included
        {0.5f, {0.5f, 1.5f, 2.5f}},  // a step ending on the event sends it
        {1, {1, 2}},                 // at the length: the end of each run
    };
    for (const Case& c : cases) {
        g_calls.clear();
        auto* go = GameObject::Create("npc");
        go->AddComponent<Receiver>();
        AddAnimator(go,
                    Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(c.at, "OnKey", "e")})})}));
        // The clock runs on from case to case, so the expected times are counted from here.
        const float start = Time::time();
        World::Get().RunFrames(20, kFrame);  // 2.5 s
        std::vector<std::string> expected;
        // All times are multiples of 1/8 s, which a float holds exactly, so comparing them as text
        // is reliable.
        for (float t : c.sends) expected.push_back(Format("key e @{0}", start + t));
        EXPECT_EQ(expected, g_calls) << "event at " << c.at;
        Object::Destroy(go);
        // Completes the destruction, so the old object cannot add calls to the next case.
        World::Get().Tick(0);
    }
}

TEST(AnimationEventTest, ALoneEventWhoseReceiverThrowsIsLoggedOnEveryRun) {
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* a =
        AddAnimator(go, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.5f, "Fail")})})}));
    LogCapture log;
    World::Get().RunFrames(24, kFrame);  // 3 s
    EXPECT_EQ(3u, log.Count(LogType::Exception));
    // The playhead has covered all three runs: a throwing receiver neither holds the animator back
    // nor stops later sends.
    EXPECT_FLOAT_EQ(3, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimationEventTest, AReceiverThatStepsItsAnimatorWhileDestroyedIsNotReachedAfterwards) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    auto* last = go->AddComponent<LastWord>();
    auto* a =
        AddAnimator(go, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.5f, "OnPing")})})}));
    last->animator = a;
    a->Update(1);
    Object::Destroy(last);
    World::Get().Tick(0);  // its OnDestroy still hears the event
    LogCapture log;
    a->Update(1);
    a->Update(1);
    // The first line comes from the step before the destruction, the second from the step inside
    // OnDestroy. That inner step found the receiver while it was going away, and the animator must
    // not hold on to it: the two later steps warn instead of calling it.
    EXPECT_EQ((std::vector<std::string>{"last word", "last word"}), g_calls);
    EXPECT_EQ(2u, log.Count(LogType::Warning));
}

TEST(AnimationEventTest, NonLoopingStateSendsItsEventsOnceAndAnEventAtTheEnd) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("Open", 0.5f, false, {Event(0.5f, "OnKey", "end")})})}));
    World::Get().RunFrames(12, kFrame);
    // The event lies exactly at the state's length, and the fourth frame ends on it. The eight
    // frames after that leave the playhead at the end and must not send it again.
    EXPECT_EQ((std::vector<std::string>{"key end @0.5"}), g_calls);
    a->Play("Open", 0, 0);  // played again, sent again
    World::Get().RunFrames(5, kFrame);
    EXPECT_EQ(2u, g_calls.size());
}

TEST(AnimationEventTest, ThePlayheadStartAfterAPlayIsIncludedButNotWhatLiesBefore) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* a = AddAnimator(
        go, Controller({Layer(
                "Base Layer",
                {State("Idle", 1, true),
                 State("Shot", 1, false, {Event(0.25f, "OnKey", "early"), Event(0.5f, "OnKey", "mid")})})}));
    a->Play("Shot", 0, 0.5f);
    World::Get().RunFrames(3, kFrame);
    // The 0.25 here is the clock at the second frame, not the early event's time. The early event
    // lies before the starting point of 0.5 and is never sent; the one exactly on it is.
    EXPECT_EQ((std::vector<std::string>{"key mid @0.25"}), g_calls);
}

TEST(AnimationEventTest, TheParameterFollowsTheKindTheMethodTakes) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    AnimationEvent text = Event(0.1f, "OnKey", "door");
    AnimationEvent count = Event(0.2f, "OnCount");
    count.intParameter = 4;
    AnimationEvent ratio = Event(0.3f, "OnRatio");
    ratio.floatParameter = 0.5f;
    AnimationEvent flag = Event(0.4f, "OnFlag");
    // There is no parameter field for a flag: a bool method takes the whole number, and 1 becomes
    // true.
    flag.intParameter = 1;
    // The text is set although OnPing takes nothing; the event must still reach the method.
    AnimationEvent ping = Event(0.5f, "OnPing", "ignored");
    AnimationEvent object = Event(0.6f, "OnObject");
    object.objectReferenceParameter = std::make_shared<ScriptableObject>();
    object.objectReferenceParameter->SetName("Key Item");
    AnimationEvent none = Event(0.7f, "OnObject");
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer",
                              {State("S", 1, false, {text, count, ratio, flag, ping, object, none})})}));
    // One step crosses all seven events, so they must come out in the order of their times.
    a->Update(1);
    EXPECT_EQ((std::vector<std::string>{"key door @0", "count 4", "ratio 0.5", "flag True", "ping",
                                        "object Key Item", "object null"}),
              g_calls);
}

TEST(AnimationEventTest, EveryComponentWithTheMethodReceivesAndAFailureStaysWithItsReceiver) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    go->AddComponent<Echo>();
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("S", 1, false,
                                                   {Event(0.25f, "OnKey", "x"), Event(0.5f, "Fail"),
                                                    Event(0.75f, "OnPing")})})}));
    LogCapture log;
    a->Update(1);
    // Both components hear OnKey, in the order they were added. The Receiver's Fail throws before
    // it records anything, yet Echo still gets the same event and the ping after it still goes
    // out. Echo has no OnPing and is passed over for that one.
    EXPECT_EQ((std::vector<std::string>{"key x @0", "echo x", "echo fail", "ping"}), g_calls);
    EXPECT_EQ(1u, log.Count(LogType::Exception));
    EXPECT_TRUE(log.Contains(LogType::Exception, "receiver failed"));
}

TEST(AnimationEventTest, EventWithoutReceiverWarnsAndTheAnimatorGoesOn) {
    auto* go = GameObject::Create("npc");
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("Spin", 1, true, {Event(0.5f, "Transfer_End")})})}));
    LogCapture log;
    World::Get().RunFrames(16, kFrame);
    // 16 frames are 2 s, so the event is crossed twice; the warning is repeated for each run
    // rather than given once.
    EXPECT_EQ((std::vector<std::string>{
                  "AnimationEvent 'Transfer_End' has no receiver! Are you missing a component?",
                  "AnimationEvent 'Transfer_End' has no receiver! Are you missing a component?"}),
              log.Messages(LogType::Warning));
    EXPECT_FLOAT_EQ(2, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimationEventTest, ReceiversMayPlayOrSwapTheControllerWhileEventsAreSent) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    auto* echo = go->AddComponent<Echo>();
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("Idle", 1, true, {Event(0.25f, "Jump", "Walk")}),
                                             State("Walk", 1, true)})}));
    echo->animator = a;
    World::Get().RunFrames(2, kFrame);  // the event asks for Walk at 0.25
    // A Play asked for during a send is not carried out at once. The current step finishes in
    // Idle, and the next tick enters Walk.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    World::Get().Tick(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    echo->replacement = Controller({Layer("Base Layer", {State("Other", 1)})});
    a->SetRuntimeAnimatorController(Controller(
        {Layer("Base Layer", {State("S", 1, false, {Event(0.25f, "Swap"), Event(0.5f, "OnKey", "late")})})}));
    // This one step crosses both events. Swap comes first and replaces the controller, so the rest
    // of the old one's events are dropped.
    a->Update(1);
    // Both receivers have an OnKey, so the late event would have left two lines.
    EXPECT_TRUE(g_calls.empty());  // the old controller's later events are not sent
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

TEST(AnimationEventTest, EventTimesOutsideTheStateAreMovedInsideWithAWarning) {
    g_calls.clear();
    auto* go = GameObject::Create("npc");
    go->AddComponent<Receiver>();
    LogCapture log;
    auto* a = AddAnimator(
        go, Controller({Layer("Base Layer", {State("S", 1, false, {Event(3, "OnKey", "late")})})}));
    // The warning comes when the animator gets its controller, before any step is taken.
    EXPECT_EQ(1u, log.Count(LogType::Warning));
    // The state ends at 1 s, so an event left at 3 would never be crossed. Moved inside, it goes
    // out in this single step.
    a->Update(1);
    EXPECT_EQ((std::vector<std::string>{"key late @0"}), g_calls);
}
