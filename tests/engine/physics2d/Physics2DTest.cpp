/*
 * Builds small 2D scenes from game objects, moves time forward through World or
 * Physics2D::Simulate, and checks which contacts are reported, what queries find and where bodies
 * end up. Contact tests hang a ContactLog on the objects and compare its event list, so both the
 * order and the number of events matter. Several checks deliberately run no frame between a change
 * and the expectation, because the change itself has to deliver the exit event. Query tests place
 * their shapes and ask at once, without any step. Coordinates are chosen so that each expected
 * distance can be worked out from box edges and radii.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/CompositeCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace Engine;

namespace {
// Writes trigger and collision events into one list, each as a verb and the other object's name,
// so a test can compare a whole history in order. Collisions use "hit" and "part" to stay distinct
// from the triggers' "enter" and "exit".
struct ContactLog : MonoBehaviour, ITriggerHandler2D, ICollisionHandler2D {
    std::vector<std::string> events;
    Vector2 lastNormal;
    void OnTriggerEnter2D(Collider2D* o) override { events.push_back("enter " + o->gameObject()->name()); }
    // Stay arrives repeatedly while shapes overlap, so a run of equal entries is folded into one:
    // enter, stay, stay, stay is logged as "enter ball", "stay ball". Expected lists therefore do
    // not depend on the number of steps. Only the last entry is compared, so a stay after an exit
    // and a new enter is logged again.
    void OnTriggerStay2D(Collider2D* o) override {
        if (events.empty() || events.back() != "stay " + o->gameObject()->name())
            events.push_back("stay " + o->gameObject()->name());
    }
    void OnTriggerExit2D(Collider2D* o) override { events.push_back("exit " + o->gameObject()->name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("hit " + c.gameObject()->name());
        // An event without contact points leaves the previous normal in place.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        events.push_back("part " + c.gameObject()->name());
    }
};

// Makes a collider with no body of its own; tests that want it to move or fall add a Rigidbody2D
// to the returned object. The position is the box's centre, so size {2, 2} at the origin spans -1
// to 1 on both axes.
GameObject* Box(const std::string& name, Vector2 pos, Vector2 size, bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({pos.x, pos.y, 0});
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return go;
}

// Makes a small circle that drifts at a constant velocity: gravity is switched off for this body,
// so its path does not depend on the global setting that another test changes.
Rigidbody2D* Mover(const std::string& name, Vector2 pos, Vector2 velocity) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({pos.x, pos.y, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity(velocity);
    return rb;
}
}  // namespace

TEST(Physics2DTest, TriggerReportsEnterStayAndExitOnBothSides) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* ball = Mover("ball", {-3, 0}, {5, 0});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    // The ball covers 5 * 0.6 = 3 units and stands at x = 0. Its edge met the zone's left side
    // when its centre was at -1.25, after about 0.35 s.
    World::Get().RunFor(0.6f);  // through the middle
    EXPECT_EQ((std::vector<std::string>{"enter ball", "stay ball"}), zoneLog->events);
    EXPECT_EQ((std::vector<std::string>{"enter zone", "stay zone"}), ballLog->events);
    World::Get().RunFor(1.0f);  // out on the other side
    EXPECT_EQ((std::vector<std::string>{"enter ball", "stay ball", "exit ball"}), zoneLog->events);
    // Past x = 1.25 the ball, with radius 0.25, has left the zone's right side at 1. A trigger
    // must not slow it down, so it gets well beyond that.
    EXPECT_GT(ball->transform()->position().x, 1.2f);
}

TEST(Physics2DTest, SolidBodiesCollideWithNormalsTowardsEachSide) {
    // Gravity is set here because the result depends on it: the crate's underside starts at 1.5,
    // the ground's top is at 0.5, and falling that 1 unit at 10 units/s² takes about 0.45 s. The 1
    // s run leaves time to settle with the centre near 0.5 + 0.5 = 1.
    Physics2D::SetGravity({0, -10});
    auto* ground = Box("ground", {0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* crate = Box("crate", {0, 2}, {1, 1});
    auto* rb = crate->AddComponent<Rigidbody2D>();
    auto* crateLog = crate->AddComponent<ContactLog>();
    World::Get().RunFor(1.0f);
    EXPECT_EQ(std::vector<std::string>{"hit crate"}, groundLog->events);
    EXPECT_EQ(std::vector<std::string>{"hit ground"}, crateLog->events);
    EXPECT_NEAR(1, crateLog->lastNormal.y, 1e-4f);    // pushes the crate up
    EXPECT_NEAR(-1, groundLog->lastNormal.y, 1e-4f);  // and the ground down
    EXPECT_NEAR(1.0f, crate->transform()->position().y, 0.05f);
    // A strong upward push separates the two, which must add one "part" and no second "hit".
    rb->SetVelocity({0, 20});
    World::Get().RunFor(0.2f);
    EXPECT_EQ((std::vector<std::string>{"hit ground", "part ground"}), crateLog->events);
}

TEST(Physics2DTest, DisablingAColliderEndsItsContactsAtOnce) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    auto* log = zone->AddComponent<ContactLog>();
    auto* ball = Mover("ball", {0, 0}, {0, 0});
    World::Get().RunFrames(3);
    EXPECT_EQ("enter ball", log->events.at(0));
    ball->gameObject()->GetComponent<CircleCollider2D>()->SetEnabled(false);
    // No frame runs after the disabling, so the exit has to be delivered from within SetEnabled.
    EXPECT_EQ("exit ball", log->events.back());
    // Moved by code onto the zone again, with the collider back on.
    ball->gameObject()->GetComponent<CircleCollider2D>()->SetEnabled(true);
    World::Get().RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"enter ball", "stay ball", "exit ball", "enter ball", "stay ball"}),
              log->events);
    Object::Destroy(ball->gameObject());
    // Unlike disabling, destruction is given one tick before the exit is expected.
    World::Get().Tick();
    EXPECT_EQ("exit ball", log->events.back());
}

TEST(Physics2DTest, AHandlerThatThrowsIsLoggedAndOthersStillHear) {
    // The text thrown here is what the captured log is searched for, showing that the exception
    // became a log entry and did not end the frame.
    struct Thrower : MonoBehaviour, ITriggerHandler2D {
        void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("contact handler failed"); }
    };
    auto* zone = Box("zone", {0, 0}, {2, 2}, true);
    zone->AddComponent<Thrower>();
    auto* log = zone->AddComponent<ContactLog>();
    // The capture has to exist before the frames run, since the exception is logged during them.
    LogCapture logs;
    Mover("ball", {0, 0}, {0, 0});
    World::Get().RunFrames(3);
    EXPECT_EQ("enter ball", log->events.at(0));
    EXPECT_TRUE(logs.Contains(LogType::Exception, "contact handler failed"));
}

TEST(Physics2DTest, QueriesFindShapesByPointRayCircleAndBox) {
    Box("box", {0, 0}, {2, 2});
    auto* circle = GameObject::Create("circle");
    circle->transform()->SetPosition({5, 0, 0});
    circle->AddComponent<CircleCollider2D>()->SetRadius(1);
    // An L: the notch at its top right is empty.
    auto* ell = GameObject::Create("ell");
    ell->transform()->SetPosition({0, 5, 0});
    // Points are local to the object at (0, 5). The query at (0.5, 6.5) is local (0.5, 1.5),
    // inside the upright arm, while (1.5, 6.5) is local (1.5, 1.5), in the notch. A test against
    // the convex outline or bounding box would get the second one wrong.
    ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* wall = GameObject::Create("wall");
    wall->AddComponent<EdgeCollider2D>()->SetPoints({{-10, -5}, {10, -5}});
    auto* zone = Box("zone", {10, 0}, {1, 1}, true);
    zone->SetLayer(8);

    // Queries that find nothing give a null collider, which is shown as "-" so hits and misses
    // compare the same way.
    auto name = [](Collider2D* c) { return c ? c->gameObject()->name() : std::string("-"); };
    EXPECT_EQ("box", name(Physics2D::OverlapPoint({0.9f, -0.9f})));
    EXPECT_EQ("ell", name(Physics2D::OverlapPoint({0.5f, 6.5f})));
    EXPECT_EQ("-", name(Physics2D::OverlapPoint({1.5f, 6.5f})));  // the notch
    // The circle's near edge is at 5 - 1 = 4, a gap of 0.5 from the query's centre: radius 0.6
    // bridges it and 0.4 does not.
    EXPECT_EQ("circle", name(Physics2D::OverlapCircle({3.5f, 0}, 0.6f)));
    EXPECT_EQ("-", name(Physics2D::OverlapCircle({3.5f, 0}, 0.4f)));
    // The box's right face is at x = 1. Turned by 45 degrees, the unit square reaches 0.707 to the
    // left, to about 0.89; unturned it reaches only 0.5, to 1.1.
    EXPECT_EQ("box", name(Physics2D::OverlapBox({1.6f, 0}, {1, 1}, 45)));  // a turned box reaches it
    EXPECT_EQ("-", name(Physics2D::OverlapBox({1.6f, 0}, {1, 1}, 0)));

    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ("box", name(hit.collider));
    // From x = -5 to the box's left face at -1; the normal points back towards the ray's origin.
    EXPECT_NEAR(4, hit.distance, 1e-3f);
    EXPECT_NEAR(-1, hit.normal.x, 1e-4f);
    // Hits come nearest first: the box at x = -1, the circle at 4 and the zone at 9.5.
    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("circle", name(all[1].collider));
    EXPECT_EQ("zone", name(all[2].collider));
    // The mask has every bit set except bit 8, the zone's layer, so only the two solid shapes
    // remain.
    EXPECT_EQ(2u, Physics2D::RaycastAll({-5, 0}, {1, 0}, 100, ~(1 << 8)).size());
    // Leaves the zone out through the global switch this time, with no layer mask. The switch
    // stays off for the queries below.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(2u, Physics2D::RaycastAll({-5, 0}, {1, 0}).size());
    EXPECT_EQ("box", name(Physics2D::Raycast({0, 0}, {0, -1}, 10).collider));  // starts inside it
    // With this off, the box around the ray's origin is skipped and the ray goes on to the wall at
    // y = -5. That is 5 units away, within a length of 10 but beyond one of 4.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ("wall", name(Physics2D::Raycast({0, 0}, {0, -1}, 10).collider));
    EXPECT_EQ("-", name(Physics2D::Raycast({0, 0}, {0, -1}, 4).collider));  // too short
}

TEST(Physics2DTest, OverlapColliderListsEveryOtherShapeOnItTriggersIncluded) {
    auto* self = Box("self", {0, 0}, {2, 2});
    Box("solid", {1.5f, 0}, {2, 2});
    // Spans y from 1 to 2, so it just touches self's top edge at y = 1, and that has to count as
    // overlapping.
    Box("zone", {0, 1.5f}, {1, 1}, true);
    Box("apart", {5, 0}, {1, 1});
    auto names = [&] {
        std::vector<std::string> out;
        for (Collider2D* c : self->GetComponent<BoxCollider2D>()->OverlapCollider())
            out.push_back(c->gameObject()->name());
        // Sorted so the test does not rest on the order in which overlaps are listed.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ((std::vector<std::string>{"solid", "zone"}), names());
    GameObject::Find("solid")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ((std::vector<std::string>{"zone"}), names());
    self->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_TRUE(names().empty()) << "a disabled collider overlaps nothing";
}

TEST(Physics2DTest, FrozenPositionAxesHoldThroughMovesAndVelocity) {
    auto* rb = Box("block", {0, 0}, {1, 1})->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // Constraints are flags and can be combined; freezeRotation() must still see its flag beside
    // another one.
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(rb->freezeRotation());
    rb->MovePosition({3, 2});
    World::Get().RunFor(0.1f);
    // The move to (3, 2) is taken apart by axis: the frozen x stays at 0 while y arrives at 2.
    EXPECT_NEAR(0.0f, rb->transform()->position().x, 1e-4f);
    EXPECT_NEAR(2.0f, rb->transform()->position().y, 1e-4f);

    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(RigidbodyConstraints2D::FreezeAll, rb->constraints());
    // At 4 units/s for 0.2 s an unfrozen body would drift 0.8 on each axis, so the tolerance would
    // expose any movement.
    rb->SetVelocity({4, 4});
    rb->MovePosition({1, 1});
    World::Get().RunFor(0.2f);
    EXPECT_NEAR(0.0f, rb->transform()->position().x, 1e-4f);
    EXPECT_NEAR(2.0f, rb->transform()->position().y, 1e-4f) << "frozen on both axes";

    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(RigidbodyConstraints2D::FreezeRotation, rb->constraints());
    // With only rotation frozen, the same target that was refused above is now reached.
    rb->MovePosition({1, 1});
    World::Get().RunFor(0.1f);
    EXPECT_NEAR(1.0f, rb->transform()->position().x, 1e-4f);
}

namespace {
// A kinematic body whose composite trigger is made of one square part on the body's own object.
GameObject* CompositeSquare(const std::string& name, Vector2 pos) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({pos.x, pos.y, 0});
    auto* part = go->AddComponent<PolygonCollider2D>();
    part->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // The square now counts as part of the composite's shape, which is why the trigger flag is set
    // on the composite below and not on this collider.
    part->SetUsedByComposite(true);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetGravityScale(0);
    go->AddComponent<CompositeCollider2D>()->SetIsTrigger(true);
    return go;
}
}  // namespace

TEST(Physics2DTest, CompositeTriggersOfKinematicBodiesMeetThroughTheirParts) {
    auto* a = CompositeSquare("a", {0, 0});
    auto* b = CompositeSquare("b", {5, 0});
    auto* aLog = a->AddComponent<ContactLog>();
    auto* bLog = b->AddComponent<ContactLog>();
    // The squares span x from -1 to 1 and from 4 to 6, so nothing touches yet.
    World::Get().RunFrames(2);
    EXPECT_TRUE(aLog->events.empty());

    // Moved by code onto the other: both hear of the other's composite.
    a->transform()->SetPosition({3.5f, 0, 0});
    // a now spans 2.5 to 4.5 and overlaps b by 0.5. Neither body is dynamic, yet the triggers must
    // still report each other.
    World::Get().RunFrames(3);
    EXPECT_EQ((std::vector<std::string>{"enter b", "stay b"}), aLog->events);
    EXPECT_EQ((std::vector<std::string>{"enter a", "stay a"}), bLog->events);

    // Away again, then back near with a second part: a child joining a's body at run time.
    a->transform()->SetPosition({0, 0, 0});
    World::Get().RunFrames(2);
    EXPECT_EQ("exit b", aLog->events.back());
    auto* arm = GameObject::Create("arm");
    arm->transform()->SetParent(a->transform(), false);
    // With a back at the origin, the arm's square spans x from 2 to 4 and meets b's left edge at
    // 4, while a's own square stays 3 units away. Any new contact therefore comes from the arm.
    arm->transform()->SetLocalPosition({3, 0, 0});
    auto* armPart = arm->AddComponent<PolygonCollider2D>();
    armPart->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    armPart->SetUsedByComposite(true);
    World::Get().RunFrames(2);
    // Two frames log an enter and then a stay, so the enter is the last entry but one.
    EXPECT_EQ("enter b", aLog->events.at(aLog->events.size() - 2));
    EXPECT_EQ("enter a", bLog->events.at(bLog->events.size() - 2));  // named by the composite, not the arm

    // The part leaving the shape ends the contact at once.
    armPart->SetEnabled(false);
    EXPECT_EQ("exit b", aLog->events.back());
    EXPECT_EQ("exit a", bLog->events.back());

    // Parts of one body never meet each other.
    armPart->SetEnabled(true);
    World::Get().RunFrames(2);
    for (const std::string& e : aLog->events) EXPECT_NE("enter a", e);

    // Losing the composite drops every contact of its parts at once.
    a->GetComponent<CompositeCollider2D>()->SetEnabled(false);
    EXPECT_EQ("exit a", bLog->events.back());
}

namespace {
// Counts step callbacks and keeps the body's position as it was during the latest one, which tells
// whether the callback ran before or after the movement.
struct StepCounter {
    int steps = 0;
    Rigidbody2D* body = nullptr;
    Vector2 seen;
    void OnStep() {
        ++steps;
        if (body) seen = body->position();
    }
};
}  // namespace

TEST(Physics2DTest, StepListenersRunOncePerStepBeforeTheStepAndNotForASync) {
    Rigidbody2D* rb = Mover("m", {0, 0}, {50, 0});
    StepCounter counter{0, rb, {}};
    // The lambda holds a reference to the local counter, so the listener must be removed before
    // the test ends; the id returned here is used for that.
    auto id = Physics2D::onStep().Add(Callback<>::Make(&counter, [&counter] { counter.OnStep(); }));
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(counter.steps, 1);
    EXPECT_FLOAT_EQ(counter.seen.x, 0);  // heard before the body moved
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(counter.steps, 2);
    // At 50 units/s a 0.02 s step moves the body 1 unit, so the second callback sees the result of
    // the first step, about x = 1.
    EXPECT_GT(counter.seen.x, 0.5f);
    Physics2D::SyncTransforms();
    EXPECT_EQ(counter.steps, 2);
    Physics2D::onStep().Remove(id);
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(counter.steps, 2);
}

TEST(Physics2DTest, ASweptMoveStopsAtAWallSlidesAlongItAndPassesTriggers) {
    Box("wall", {5, 0}, {2, 20});  // its face at x = 4
    Box("mist", {2, 0}, {1, 20}, true);
    auto* go = GameObject::Create("piece");
    go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    Physics2D::Simulate(0.02f);

    // One swept move: where the piece is placed, where it is told to go and where it must end. The
    // circle's radius is 0.5, so against the wall's face at x = 4 its centre stops at 3.5. Going
    // from (0, 0) to (10, 6) it gets there at about y = 2.1, and the remaining 3.9 upwards is
    // still travelled, ending at (3.5, 6).
    struct Case {
        Vector2 from, to;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, {1, 0}},           // free: all the way, the trigger does not hold it
        {{0, 0}, {10, 0}, {3.5f, 0}},       // straight into the wall: stops at its face
        {{0, 0}, {10, 6}, {3.5f, 6}},       // slanted into it: what is left slides along the face
        {{3.5f, 0}, {3.5f, 4}, {3.5f, 4}},  // touching it, alongside: free
        {{3.5f, 0}, {0, 0}, {0, 0}},        // touching it, away: free
    };
    for (const Case& c : cases) {
        go->transform()->SetPosition({c.from.x, c.from.y, 0});
        Physics2D::Simulate(0.02f);
        // The sweep is only requested here; the position is read after the following step has
        // carried it out.
        rb->SweepPosition(c.to);
        Physics2D::Simulate(0.02f);
        Vector3 p = go->transform()->position();
        // The tolerance leaves room for a small gap between the piece and the wall.
        EXPECT_NEAR(p.x, c.expected.x, 0.03f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(p.y, c.expected.y, 0.03f) << c.to.x << "," << c.to.y;
    }
}

TEST(Physics2DTest, ARayCanPassThroughTheObjectItStartsIn) {
    GameObject* self = Box("self", {0, 0}, {2, 2});
    Box("child-less wall", {5, 0}, {2, 2});
    // A child lying on the ray's path, from x = 0.25 to 0.75. Ignoring self has to cover its
    // children as well, or the second ray would stop here and not at the wall.
    auto* part = Box("part", {0.5f, 0}, {0.5f, 0.5f});
    part->transform()->SetParent(self->transform());
    RaycastHit2D plain = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain.distance, 0);  // inside itself
    RaycastHit2D through = Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::AllLayers, self);
    ASSERT_TRUE(through);
    EXPECT_EQ(through.collider->gameObject()->name(), "child-less wall");
    EXPECT_NEAR(through.distance, 4, 1e-3f);
    // The wall's face is 4 units away, so a ray of length 3 that ignores self finds nothing.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3, Physics2D::AllLayers, self));
}
