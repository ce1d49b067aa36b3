/*
 * Checks two components that turn contacts and pointer events into callbacks: one with listeners
 * for enter and exit, the other with a configured event kind, tag and count. The zone fixture
 * builds a trigger box and a ball, and moving the ball in or out drives real physics contacts. The
 * recorded strings show which reports came, in what order and with which object. The relay
 * component does the same for the string its base class passes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/Components/EventTriggerBehaviourBase.h"
#include "framework/Components/HitTrigger.h"

using namespace Engine;
using namespace Basalt;

namespace {
// A component content can point a listener at.
struct Receiver : MonoBehaviour {
    std::vector<std::string> heard;
    // A null collider is written as its own text, so a lost argument would show up in the
    // comparison instead of crashing.
    void OnHit(Collider2D* c) { heard.push_back(c ? "hit " + c->gameObject()->name() : "hit nothing"); }
    // Makes the method callable by its name, which a persistent call needs because it stores only
    // strings.
    static void Reflect(TypeBuilder<Receiver>& t) { t.Method("OnHit", &Receiver::OnHit); }
};
// Built during static initialisation, so the type name can be looked up by the time a test runs.
inline const RegisterComponent<Receiver> kReceiverComponent;

// A trigger zone with a HitTrigger whose listeners write to `log`, and a tagged ball that the
// test moves in and out by placing its body.
struct Zone {
    HitTrigger* trigger;
    Rigidbody2D* ball;
    std::vector<std::string> log;
    Zone(int count, float triggerDelay = 0) {
        auto* zone = GameObject::Create("zone");
        auto* box = zone->AddComponent<BoxCollider2D>();
        // The box reaches 1 unit from the origin, so a ball of radius 0.25 is well inside at x = 0
        // and well outside at x = 10.
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        // Inactive during the set-up, so tag, count, delay and listeners are in place before the
        // trigger component wakes.
        zone->SetActive(false);
        trigger = zone->AddComponent<HitTrigger>();
        trigger->ActiveTag = "Player";
        trigger->triggerCount = count;
        trigger->triggerDelay = triggerDelay;
        auto note = [this](const char* what) {
            // The literal `what` serves both as the callback's key and as the logged word. The
            // lambda also holds `this`, so a Zone must not be copied or moved.
            return Callback<Collider2D*>::Make(trigger, what, [this, what](Collider2D* c) {
                // A report without a collider is logged as " -".
                log.push_back(std::string(what) + (c ? " " + c->gameObject()->name() : " -"));
            });
        };
        trigger->onTrigger.AddListener(note("enter"));
        trigger->onExit.AddListener(note("exit"));
        zone->SetActive(true);
        auto* go = GameObject::Create("ball");
        go->SetTag("Player");
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        ball = go->AddComponent<Rigidbody2D>();
        // Without gravity the ball stays where a test puts it.
        ball->SetGravityScale(0);
        // The ball is created at the origin, inside the zone. It is moved away before the first
        // frame runs, so no contact precedes the test.
        Out();
    }
    void In() { Place(0); }
    void Out() { Place(10); }
    void Place(float x) {
        ball->transform()->SetPosition({x, 0, 0});
        // Gives the physics time to notice the new position, so the contact has been reported when
        // In or Out returns.
        World::Get().RunFrames(2);
    }
};
}  // namespace

TEST(HitTriggerTest, CountOneReportsTheFirstEnterButNoLeaveAfterIt) {
    Zone z(1);
    z.In();
    z.Out();
    z.trigger->SetEnabled(false);
    z.trigger->SetEnabled(true);
    z.In();
    // The first enter uses up the count of 1, so neither the leave nor the disabling is logged.
    // The enter after re-enabling is logged and raises the counter to 2.
    EXPECT_EQ((std::vector<std::string>{"enter ball", "enter ball"}), z.log);
    EXPECT_EQ(2, z.trigger->enterCount());
}

TEST(HitTriggerTest, CountZeroReportsEverythingAndDisableHasNoCollider) {
    Zone z(0);
    z.In();
    z.Out();
    z.trigger->SetEnabled(false);
    // Count 0 sets no limit. Disabling the trigger reports one more exit, with a null collider
    // because no object left.
    EXPECT_EQ((std::vector<std::string>{"enter ball", "exit ball", "exit -"}), z.log);
}

TEST(HitTriggerTest, UntaggedCollidersAreIgnoredAndResetSpendsTheLeaves) {
    Zone z(2);
    z.ball->gameObject()->SetTag("Untagged");
    z.In();
    z.Out();
    // The tag did not match, so neither the enter nor the leave is reported.
    EXPECT_TRUE(z.log.empty());
    z.ball->gameObject()->SetTag("Player");
    z.trigger->Reset();  // the count becomes 2: leaves are no longer reported
    z.In();
    z.Out();
    EXPECT_EQ(std::vector<std::string>{"enter ball"}, z.log);
}

TEST(HitTriggerTest, DelayedEnterComesLaterButCountsAtOnce) {
    Zone z(1, 0.5f);
    z.In();
    // The frames run by In are shorter than the 0.5 s delay, so the report is still pending
    // although the counter has moved.
    EXPECT_TRUE(z.log.empty());
    EXPECT_EQ(1, z.trigger->enterCount());
    z.Out();  // judged with the raised count: not reported
    World::Get().RunFor(0.5f);
    EXPECT_EQ(std::vector<std::string>{"enter ball"}, z.log);
}

TEST(HitTriggerTest, PersistentListenerNamedInContentHearsTheCollider) {
    Zone z(0);
    auto* receiver = GameObject::Create("receiver")->AddComponent<Receiver>();
    PersistentCall call;
    // The target is the object, not the component; `componentType` then selects the component on
    // it by its registered name.
    call.target = receiver->gameObject();
    call.componentType = "Receiver";
    call.methodName = "OnHit";
    // Passes on the event's own argument, which is why the receiver sees the ball.
    call.mode = PersistentListenerMode::EventDefined;
    z.trigger->onTrigger.AddPersistentListener(call);
    z.In();
    EXPECT_EQ(std::vector<std::string>{"hit ball"}, receiver->heard);
    EXPECT_EQ(std::vector<std::string>{"enter ball"}, z.log);  // persistent calls come first
}

namespace {
struct Relay : EventTriggerBehaviourBase {
    std::vector<std::string> got;
    // Supplies the string to send and the receiver for it, so `got` gains one entry per firing.
    void Awake() override {
        m_strParams = "Sound/Click";
        m_receiverDelegate = [this](const std::string& s) { got.push_back(s); };
    }
};
}  // namespace

TEST(EventTriggerBehaviourBaseTest, FiresItsKindUntilTheCountIsSpent) {
    auto* relay = GameObject::Create("relay")->AddComponent<Relay>();
    relay->SetType(EventType::EnginePointerClick);
    relay->SetTriggerCount(3);
    PointerEventData e;
    // Four rounds against a count of 3: the pointer-down calls are of another kind and use up
    // nothing, and the fourth click finds the count at 0.
    for (int i = 0; i < 4; ++i) {
        relay->OnPointerDown(e);
        relay->OnPointerClick(e);
    }
    EXPECT_EQ((std::vector<std::string>(3, "Sound/Click")), relay->got);
    EXPECT_EQ(0, relay->triggerCount());

    auto* unlimited = GameObject::Create("custom")->AddComponent<Relay>();
    unlimited->SetType(EventType::CustomEvent);
    // Called by name through reflection on the base type. No count was set on this relay, and all
    // five calls fire.
    for (int i = 0; i < 5; ++i) InvokeMethod<EventTriggerBehaviourBase>(*unlimited, "CustomEvent");
    EXPECT_EQ(5u, unlimited->got.size());
}

TEST(EventTriggerBehaviourBaseTest, ContactKindsNeedATagOnTheOtherObject) {
    auto* zone = GameObject::Create("zone");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    auto* relay = zone->AddComponent<Relay>();  // kind 0: 2D trigger enter
    auto* ball = GameObject::Create("ball");
    ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->SetTag("Player");
    // Both objects sit at the origin and overlap, so a contact exists and only the missing tag
    // holds the relay back.
    World::Get().RunFrames(2);
    EXPECT_TRUE(relay->got.empty());  // no tag configured: never fires

    relay->SetTriggerTag("Player");
    // The ball is already inside, so it has to leave and come back to cause a new enter. The
    // single entry shows that leaving fires nothing.
    ball->transform()->SetPosition({5, 0, 0});
    World::Get().RunFrames(2);
    ball->transform()->SetPosition({0, 0, 0});
    World::Get().RunFrames(2);
    EXPECT_EQ(std::vector<std::string>{"Sound/Click"}, relay->got);
}
