/*
 * Keeps a Box2D world in line with the scene's transforms and turns its contacts into handler
 * calls. Sync carries transforms and collider settings into bodies and fixtures. Step calls its
 * listeners, syncs, runs the solver, writes moved bodies back to their transforms and then
 * delivers the contacts recorded meanwhile. A map of last exchanged poses tells a change made
 * outside from one the world made itself. The queries sync first, so they see moves made since the
 * last step. While the solver runs, Sync and Step return at once.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/CompositeCollider2D.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine {

namespace {
b2Vec2 B(Vector2 v) {
    return {v.x, v.y};
}
Vector2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Transforms turn in degrees and Box2D in radians: 90 becomes about 1.571.
float AngleOf(const Transform* t) {
    return t->eulerAngles().z * Mathf::Deg2Rad;
}

// Reads back the pointer Sync stored in the fixture. For a part of a composite that is the
// composite, so contacts and queries found through a fixture name it and not the part.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// A contact's begin or end, noted in the solver's callback and delivered later. It holds Refs, as
// a collider may be gone by the time its turn comes.
struct RawContact {
    Ref<Collider2D> a, b;
    bool begin = false;
    bool sensor = false;
    std::vector<ContactPoint2D> pointsForA;  // normals towards A
    Vector2 velocityOfBRelativeToA;
};

// Records contacts during the step; our code runs only after it.
class Listener : public b2ContactListener {
public:
    // Has to be set before the first callback: Record writes through it without a check.
    std::vector<RawContact>* out = nullptr;
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

private:
    // Also reached outside a solver step: Box2D calls EndContact when a touching fixture or its
    // body is destroyed. That is how removing a collider leaves its exits in the list.
    void Record(b2Contact* c, bool begin) noexcept {
        try {
            RawContact r;
            r.a = ColliderOf(c->GetFixtureA());
            r.b = ColliderOf(c->GetFixtureB());
            r.begin = begin;
            r.sensor = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
            // Box2D computes no contact points for sensors, and an end has none left, so points
            // and velocity are read just for the begin of a solid contact.
            if (begin && !r.sensor) {
                b2WorldManifold wm;
                c->GetWorldManifold(&wm);
                // Box2D's normal runs from A to B, while the points are kept as A sees them, with
                // the normal towards A. With A below B, a normal of (0, 1) is stored as (0, -1).
                int n = c->GetManifold()->pointCount;
                for (int i = 0; i < n && i < b2_maxManifoldPoints; ++i)
                    r.pointsForA.push_back({V(wm.points[i]), V(-wm.normal), wm.separations[i]});
                b2Body* ba = c->GetFixtureA()->GetBody();
                b2Body* bb = c->GetFixtureB()->GetBody();
                // Read here because the solver may have changed both velocities by the time the
                // contact is delivered. Spin is not counted in.
                r.velocityOfBRelativeToA = V(bb->GetLinearVelocity() - ba->GetLinearVelocity());
            }
            out->push_back(std::move(r));
        } catch (...) {
            // Nothing may leave the solver's callback; a contact lost to memory exhaustion is dropped.
        }
    }
};

struct Pose {
    Vector2 position;
    float angle = 0;
    // Compares without a tolerance: an untouched transform gives the same floats again, and the
    // smallest real change counts as a move.
    bool operator==(const Pose& o) const {
        return position.x == o.position.x && position.y == o.position.y && angle == o.angle;
    }
};

// Mixes bytes into h; passing the result in again chains several values, so their order matters.
// It sees raw bytes: 0 and -0 differ, which costs Sync no more than a needless rebuild.
uint64_t Hash(uint64_t h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Twice the signed area of the triangle, positive when a, b, c turn counter-clockwise. (0,0),
// (1,0), (0,1) gives 1; swapping the last two gives -1.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Triangles of a simple polygon (ear clipping), counter-clockwise.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> pts) {
    std::vector<std::array<Vector2, 3>> out;
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        // Just the sign of this sum is used: negative means clockwise. The ear test below takes a
        // positive Cross for a convex corner, so such an outline is reversed first.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // Upper bound on the passes. A pass clips one corner or ends the loop, so n points need n - 3
    // passes; a square takes one and yields two triangles.
    int guard = static_cast<int>(pts.size() * pts.size());
    while (pts.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            // A corner that is flat or bends inwards is no ear.
            if (Cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (size_t k = 0; k < pts.size() && !inside; ++k) {
                Vector2 p = pts[k];
                // Compared by value, so a repeated point that coincides with a corner of the ear
                // doesn't block it. Points lying on the ear's border don't either, as the test
                // below is strict.
                if (p == a || p == b || p == c) continue;
                inside = Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
            }
            if (inside) continue;
            out.push_back({a, b, c});
            pts.erase(pts.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // No ear found, as can happen with an outline that crosses itself: the triangles cut so
        // far are returned without the rest.
        if (!clipped) break;
    }
    if (pts.size() == 3) out.push_back({pts[0], pts[1], pts[2]});
    return out;
}

// Convex when the corners that bend all bend the same way, whichever way that is. Nearly straight
// corners are passed over, and an outline with no other corners counts as not convex, since it
// encloses nothing.
bool IsConvex(const std::vector<Vector2>& pts) {
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        float c = Cross(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]);
        if (std::abs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

// Drops points closer than Box2D accepts to their neighbour.
std::vector<Vector2> Weld(const std::vector<Vector2>& pts, bool closed) {
    std::vector<Vector2> out;
    // The least distance is two slops, compared as squares. Points are measured against the last
    // one kept, so a run of close points shrinks to its first.
    const float minSq = 4.0f * b2_linearSlop * b2_linearSlop;
    for (Vector2 p : pts) {
        if (!out.empty() && (p - out.back()).sqrMagnitude() < minSq) continue;
        out.push_back(p);
    }
    // A closed outline also joins its last point to its first, so points at the end that lie too
    // near the start go as well.
    if (closed)
        while (out.size() > 1 && (out.front() - out.back()).sqrMagnitude() < minSq) out.pop_back();
    return out;
}

// Signed: positive for a counter-clockwise outline. The unit square gives 1 in that order and -1
// in the other, so a caller that takes both windings needs the absolute value.
float PolygonArea(const std::vector<Vector2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Signed too, so a clockwise triangle falls below a positive minimum and is dropped together with
// the thin ones.
float TriangleArea(const std::array<Vector2, 3>& t) {
    return 0.5f * Cross(t[0], t[1], t[2]);
}
}  // namespace

struct PhysicsWorld2D::Impl {
    std::unique_ptr<b2World> world;
    Listener listener;
    std::vector<RawContact> raw;
    std::vector<Ref<Collider2D>> colliders;
    std::vector<Ref<Rigidbody2D>> bodies;
    std::map<const b2Body*, Pose> written;  // pose each body was last given or wrote back
    // What is known of two colliders in contact. count is the number of their fixture pairs that
    // touch: a concave polygon cut into triangles may touch a box with two of them, which still
    // makes one enter and, once both have ended, one exit. fresh marks a pair entered in this
    // step, which gets no stay yet.
    struct PairState {
        Ref<Collider2D> a, b;
        int count = 0;
        bool trigger = false;
        bool fresh = false;
    };
    // The lower address comes first in the key, so a pair is found whichever collider Box2D calls
    // A.
    std::map<std::pair<const Collider2D*, const Collider2D*>, PairState> pairs;
    // Composite triggers and the pairs of them that touch (kept apart from the solver's).
    std::vector<Ref<Collider2D>> composites;
    // Two touching composite triggers. seen is worked out anew in each update; a pair left unseen
    // has ended.
    struct CompositePair {
        Ref<Collider2D> a, b;
        bool seen = false;
    };
    std::vector<CompositePair> compositePairs;
    // One flag for each entry of composites, at the same index.
    std::vector<char> compositeChanged;
    // Storage kept between steps, so a step at rest allocates nothing.
    Collider2D::Shape shapeScratch;
    std::vector<PairState> staying;
    // Frame time not yet used up by steps.
    double accumulator = 0;
    // 0 until the frame hook is installed.
    int hook = 0;
    bool stepping = false;

    // The world holds a pointer to the listener and the listener one to raw, both members here, so
    // an Impl has to stay at one address. The gravity is a starting value, which Sync replaces.
    Impl() : world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
        listener.out = &raw;
        world->SetContactListener(&listener);
    }
};

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Lives as long as the process, like the world of objects.
    static PhysicsWorld2D* w = new PhysicsWorld2D();
    // Registered on the first call of Get. A reset deletes the world and makes another, so a
    // reference got earlier must not be used after it.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        delete w;
        w = new PhysicsWorld2D();
    });
    return *w;
}

PhysicsWorld2D::PhysicsWorld2D() : m(std::make_unique<Impl>()) {}

b2World* PhysicsWorld2D::world() const {
    return m->world.get();
}

namespace {
// Called by both Add methods, so a world joins the frame loop with its first body or collider. The
// check on hook keeps later calls from adding a second hook, which would step the world twice a
// frame.
void InstallHook(PhysicsWorld2D& w, PhysicsWorld2D::Impl& m) {
    if (m.hook) return;
    m.hook = World::Get().AddHook(FramePhase::Input, [&w, &m] {
        // Returns before the time is added up, so time spent with auto simulation off is not
        // caught up later.
        if (!w.autoSimulation || w.fixedDeltaTime <= 0) return;
        m.accumulator += Time::deltaTime();
        const double maxStep = 1.0 / 3.0;  // a long frame does not run away with steps
        // With a step of 0.02, a frame of 0.05 makes two steps and carries 0.01 over. A frame of 2
        // seconds is cut to a third of a second, which makes 16 steps; the time cut off is lost.
        if (m.accumulator > maxStep) m.accumulator = maxStep;
        // The small allowance lets a step happen when rounding has left the sum a hair short of
        // it.
        while (m.accumulator + 1e-9 >= w.fixedDeltaTime) {
            m.accumulator -= w.fixedDeltaTime;
            w.Step(w.fixedDeltaTime);
        }
    });
}

// The world is flat: z is dropped here and kept by Step when it writes a position back.
Pose PoseOf(const Transform* t) {
    Vector3 p = t->position();
    return {{p.x, p.y}, AngleOf(t)};
}

// The body must be the one that holds these fixtures. The list is emptied along with them, as the
// pointers are dead afterwards; with no body, clearing the list is all that happens.
void DestroyFixtures(std::vector<b2Fixture*>& fixtures, b2Body* body) {
    if (body)
        for (b2Fixture* f : fixtures) body->DestroyFixture(f);
    fixtures.clear();
}
}  // namespace

// ---------------------------------------------------------------- registration

void PhysicsWorld2D::Add(Rigidbody2D* rb) {
    InstallHook(*this, *m);
    // A component that already has its body is left as it is, so calling this twice does no harm.
    if (rb->m_body) return;
    b2BodyDef def;
    Pose pose = PoseOf(rb->transform());
    def.position = B(pose.position);
    def.angle = pose.angle;
    def.type = rb->m_bodyType == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->m_bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
    def.gravityScale = rb->m_gravityScale;
    def.linearDamping = rb->m_drag;
    // Content may set the rotation bit of the constraints alone.
    if ((rb->m_constraints & RigidbodyConstraints2D::FreezeRotation) != RigidbodyConstraints2D::None)
        rb->m_freezeRotation = true;
    def.fixedRotation = rb->m_freezeRotation;
    // Velocities kept while there was no body, among them those Remove saved, so a body that is
    // disabled and enabled again goes on moving. Spin is kept in degrees: 180 per second becomes
    // about 3.14 radians.
    def.linearVelocity = B(rb->m_pendingVelocity);
    def.angularVelocity = rb->m_pendingAngular * Mathf::Deg2Rad;
    rb->m_body = m->world->CreateBody(&def);
    // Noted as already exchanged, so the next sync doesn't take the starting pose for a move.
    // Colliders are not attached here: that sync finds the new body above them and moves their
    // fixtures over.
    m->written[rb->m_body] = pose;
    m->bodies.emplace_back(rb);
}

void PhysicsWorld2D::Remove(Rigidbody2D* rb) {
    if (!rb->m_body) return;
    // Its colliders lose their shapes first, reporting the contacts that end.
    std::vector<Collider2D*> attached;
    // Gathers the colliders whose fixtures sit on this body. They have to let go before
    // DestroyBody, which frees the fixtures and would leave dead pointers in their lists.
    for (auto& ref : m->colliders)
        if (Collider2D* c = ref.get(); c && c->m_attachedBody == rb->m_body) attached.push_back(c);
    for (Collider2D* c : attached) {
        // A composite that loses parts has its pairs tested again.
        if (Collider2D* composite = c->m_composite.get()) composite->m_shapeDirty = true;
        DestroyFixtures(c->m_fixtures, c->m_attachedBody);
        c->m_attachedBody = nullptr;
        // Dirty and attached to nothing, the collider is rebuilt at the next sync, on another
        // usable rigidbody or on a static body of its own.
        c->m_shapeDirty = true;
    }
    // Has to come before DestroyBody, as the velocities live in the body.
    rb->m_pendingVelocity = V(rb->m_body->GetLinearVelocity());
    rb->m_pendingAngular = rb->m_body->GetAngularVelocity() * Mathf::Rad2Deg;
    m->written.erase(rb->m_body);
    m->world->DestroyBody(rb->m_body);
    rb->m_body = nullptr;
    std::erase_if(m->bodies, [rb](const Ref<Rigidbody2D>& r) { return !r || r.get() == rb; });
    Step(0);  // reports the ended contacts
}

void PhysicsWorld2D::Add(Collider2D* c) {
    InstallHook(*this, *m);
    if (c->m_registered) return;
    c->m_registered = true;
    // Set before the Sync below, which then builds the fixtures, so a query right after enabling
    // finds the collider. Should the solver be running, that Sync does nothing and the flag has
    // the work done at the next one.
    c->m_shapeDirty = true;
    m->colliders.emplace_back(c);
    if (c->IsComposite()) {
        m->composites.emplace_back(c);
        // Parts already on the body move their shapes over to it.
        for (auto& ref : m->colliders)
            if (Collider2D* part = ref.get(); part && part->m_usedByComposite) part->m_shapeDirty = true;
    }
    Sync();
}

void PhysicsWorld2D::Remove(Collider2D* c) {
    // A second removal, or one without an Add before it, ends here.
    if (!c->m_registered) return;
    c->m_registered = false;
    // If this was a part of a composite, the composite's outline has changed and its pairs need
    // another test.
    if (Collider2D* composite = c->m_composite.get()) composite->m_shapeDirty = true;
    if (c->IsComposite()) {
        // Its parts lose the shapes they gave it and take their own at the next sync.
        for (auto& ref : m->colliders)
            if (Collider2D* part = ref.get(); part && part->m_composite.Raw() == c) {
                // These fixtures name the composite in their user data, so they can't outlive it
                // on the body. Destroying them here also records the ends of their contacts.
                DestroyFixtures(part->m_fixtures, part->m_attachedBody);
                part->m_attachedBody = nullptr;
                part->m_composite.Reset();
                part->m_shapeDirty = true;
            }
        std::erase_if(m->composites, [c](const Ref<Collider2D>& r) { return !r || r.get() == c; });
    }
    DestroyFixtures(c->m_fixtures, c->m_attachedBody);
    // Exists just for a collider without a rigidbody. The pose goes first, as the map is keyed by
    // the body's address, which Box2D may hand out again.
    if (c->m_ownBody) {
        m->written.erase(c->m_ownBody);
        m->world->DestroyBody(c->m_ownBody);
        c->m_ownBody = nullptr;
    }
    c->m_attachedBody = nullptr;
    c->m_rigidbody.Reset();
    std::erase_if(m->colliders, [c](const Ref<Collider2D>& r) { return !r || r.get() == c; });
    Step(0);  // reports the ended contacts
}

// ---------------------------------------------------------------- sync

namespace {
b2Body* CreateStaticBody(b2World* world, Pose pose) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = B(pose.position);
    def.angle = pose.angle;
    return world->CreateBody(&def);
}

// The shape's points in the space of the body on `bodyTransform` (the collider's own object, or
// an ancestor with the rigidbody). Built from local placements only, so a moving body keeps
// exactly the same shape.
// The rigidbody nearest above the collider (on its object or an ancestor). The one found last
// time is checked first, without a component search when it is on the collider's own object.
Rigidbody2D* NearestRigidbody(const Collider2D* c) {
    // Climbs from the collider towards the known body. Meeting another rigidbody first, or the
    // root, means the answer is out of date, and the full search decides.
    if (Rigidbody2D* known = c->attachedRigidbody()) {
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            if (t == known->transform()) return known;
            if (t->gameObject()->GetComponent<Rigidbody2D>()) break;
        }
    }
    return c->GetComponentInParent<Rigidbody2D>();
}

// Written into `s`, whose storage is kept from call to call.
void ShapeInBody(const Collider2D* c, const Transform* bodyTransform, Collider2D::Shape& s) {
    c->LocalShapeInto(s);
    // Collects the local placements from the collider up to, but without, the body's object. For a
    // collider on that very object the loop doesn't run and rel stays the identity.
    Matrix4x4 rel = Matrix4x4::identity();
    for (const Transform* t = c->transform(); t && t != bodyTransform; t = t->parent())
        rel = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * rel;
    // A Box2D body has a position and an angle but no scale, so the scale goes into the points. A
    // corner (0.5, 0.5) on a child at (2, 0) is (2.5, 0.5) to the body; with a body scale of (2,
    // 1) it becomes (5, 0.5).
    Vector3 bs = bodyTransform->lossyScale();
    for (Vector2& p : s.points) {
        Vector3 q = rel.MultiplyPoint3x4({p.x, p.y, 0});
        p = {q.x * bs.x, q.y * bs.y};
    }
    Vector3 ls = c->transform()->lossyScale();
    // A circle can't be stretched, so the larger axis counts: radius 0.5 under scale (2, 3) gives
    // 1.5. A polygon's radius of 0 stays 0.
    s.radius *= std::max(std::abs(ls.x), std::abs(ls.y));
}
}  // namespace

void PhysicsWorld2D::Sync() {
    if (m->stepping) return;
    // gravity is a plain field that may be written at any time, so it is handed to Box2D anew in
    // each sync.
    m->world->SetGravity(B(gravity));
    bool sweeping = false;
    // By index: nothing in the sync adds or removes bodies or colliders.
    for (size_t bi = 0; bi < m->bodies.size(); ++bi) {
        Rigidbody2D* rb = m->bodies[bi].get();
        if (!rb || !rb->m_body) continue;
        Pose pose = PoseOf(rb->transform());
        // Remembered because m_hasMove is cleared below. For a move from 0 to 3 the body goes to 3
        // while the written pose stays the transform's 0; the difference is what makes the next
        // step write 3 into the transform. Noting 3 here would hide the move from it.
        const bool moved = rb->m_hasMove;
        if (rb->m_hasMove && rb->m_sweepMove) {
            // Swept once the shapes are up to date, below.
            sweeping = true;
        } else if (rb->m_hasMove) {
            rb->m_hasMove = false;
            // A frozen axis keeps the transform's coordinate, so a move along it has no effect.
            if (!rb->FreezesX()) pose.position.x = rb->m_move.x;
            if (!rb->FreezesY()) pose.position.y = rb->m_move.y;
        }
        // Box2D can fix a body's rotation but not one axis, so the speed along a frozen axis is
        // cleared at each sync.
        if (rb->FreezesX() || rb->FreezesY()) {
            b2Vec2 v = rb->m_body->GetLinearVelocity();
            if (rb->FreezesX()) v.x = 0;
            if (rb->FreezesY()) v.y = 0;
            rb->m_body->SetLinearVelocity(v);
        }
        // Equal means nobody has moved the transform since the last exchange, and the body is left
        // alone with its contacts and its sleep. Otherwise it is placed anew and woken.
        if (!(m->written[rb->m_body] == pose)) {
            rb->m_body->SetTransform(B(pose.position), pose.angle);
            rb->m_body->SetAwake(true);
            // A move is the body's, not the transform's: the next step writes it back there.
            m->written[rb->m_body] = moved ? PoseOf(rb->transform()) : pose;
        }
    }
    for (size_t ci = 0; ci < m->colliders.size(); ++ci) {
        Collider2D* c = m->colliders[ci].get();
        if (!c) continue;
        // A composite makes no fixtures itself, its parts do. It just notes the rigidbody on its
        // own object, or null while that one is disabled or has no body.
        if (c->IsComposite()) {
            auto* composite = static_cast<CompositeCollider2D*>(c);
            Rigidbody2D* own = composite->GetComponent<Rigidbody2D>();
            composite->m_rigidbody = own && own->isActiveAndEnabled() && own->m_body ? own : nullptr;
            continue;
        }
        Rigidbody2D* rb = NearestRigidbody(c);
        // A rigidbody that is disabled or has no Box2D body counts as none: its colliders turn
        // static.
        if (rb && (!rb->isActiveAndEnabled() || !rb->m_body)) rb = nullptr;
        CompositeCollider2D* composite = nullptr;
        if (rb && c->m_usedByComposite) {
            // The composite of last time is kept while it sits on the body's object, which spares
            // a component search. If it is disabled or not registered, the part falls back to a
            // shape under its own name.
            Collider2D* known = c->m_composite.get();
            composite = known && known->gameObject() == rb->gameObject()
                            ? static_cast<CompositeCollider2D*>(known)
                            : rb->GetComponent<CompositeCollider2D>();
            if (composite && (!composite->m_registered || !composite->isActiveAndEnabled()))
                composite = nullptr;
        }
        b2Body* target = rb ? rb->m_body : nullptr;
        Pose bodyPose;
        if (!target) {
            // Without a rigidbody the collider gets a static body, which follows its transform.
            bodyPose = PoseOf(c->transform());
            if (!c->m_ownBody) {
                c->m_ownBody = CreateStaticBody(m->world.get(), bodyPose);
                m->written[c->m_ownBody] = bodyPose;
            } else if (!(m->written[c->m_ownBody] == bodyPose)) {
                c->m_ownBody->SetTransform(B(bodyPose.position), bodyPose.angle);
                m->written[c->m_ownBody] = bodyPose;
                // Sleeping bodies would not notice a static shape moving into them.
                struct Waker : b2QueryCallback {
                    bool ReportFixture(b2Fixture* f) override {
                        f->GetBody()->SetAwake(true);
                        return true;
                    }
                } waker;
                // SetTransform has already brought the fixtures' boxes up to date, so this asks
                // about the new place and wakes what lies there.
                for (b2Fixture* f : c->m_fixtures)
                    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                        m->world->QueryAABB(&waker, f->GetAABB(i));
            }
            target = c->m_ownBody;
        } else {
            // The collider has come under a rigidbody, so its static body is dissolved, fixtures
            // first. Clearing m_attachedBody makes the test below see a change and build the
            // fixtures on the new body.
            if (c->m_ownBody) {
                DestroyFixtures(c->m_fixtures, c->m_ownBody);
                m->written.erase(c->m_ownBody);
                m->world->DestroyBody(c->m_ownBody);
                c->m_ownBody = nullptr;
                c->m_attachedBody = nullptr;
            }
            bodyPose = m->written[target];
        }
        Collider2D::Shape& shape = m->shapeScratch;
        ShapeInBody(c, rb ? rb->transform() : c->transform(), shape);
        // The key covers what the fixtures are built from: points, radius, kind, material, trigger
        // flag and owner. It catches changes that set no dirty flag, such as a new scale on a
        // parent.
        uint64_t key = 1469598103934665603ull;
        key = Hash(key, shape.points.data(), shape.points.size() * sizeof(Vector2));
        key = Hash(key, &shape.radius, sizeof(float));
        int kind = static_cast<int>(shape.kind);
        key = Hash(key, &kind, sizeof(int));
        // With a composite, density, friction, bounciness and the trigger flag come from it, and
        // the part's own values are ignored.
        const Collider2D* owner = composite ? static_cast<const Collider2D*>(composite) : c;
        float params[4] = {owner->m_density, owner->m_friction, owner->m_bounciness,
                           owner->m_isTrigger ? 1.0f : 0.0f};
        key = Hash(key, params, sizeof(params));
        key = Hash(key, &owner, sizeof(owner));
        // Unchanged fixtures have to stay: building them again would end and begin their contacts,
        // and the handlers would hear exits and enters for a collider at rest.
        if (c->m_attachedBody == target && !c->m_shapeDirty && key == c->m_shapeKey) continue;

        // Done while m_attachedBody still names the old body, since that is the one holding these
        // fixtures.
        DestroyFixtures(c->m_fixtures, c->m_attachedBody);
        c->m_attachedBody = target;
        c->m_rigidbody = rb;
        // The composite left and the one joined both need their pairs tested again; they may be
        // the same.
        if (Collider2D* before = c->m_composite.get()) before->m_shapeDirty = true;
        c->m_composite = composite;
        if (composite) {
            composite->m_rigidbody = rb;
            composite->m_shapeDirty = true;  // its pairs are tested again
        }
        // Key and flag are settled before the shape is built, so one that yields no fixture logs
        // its warning once and not at each sync.
        c->m_shapeKey = key;
        c->m_shapeDirty = false;
        b2FixtureDef def;
        // Box2D takes a body's mass from the density of its fixtures.
        def.density = owner->m_density;
        def.friction = owner->m_friction;
        def.restitution = owner->m_bounciness;
        def.isSensor = owner->m_isTrigger;
        // A composite trigger's pairs are tested by the world itself (see UpdateCompositePairs).
        if (composite && composite->m_isTrigger) def.filter.maskBits = 0;
        // ColliderOf reads this back. Remove destroys the fixtures before the collider leaves the
        // world, so the pointer doesn't outlast its owner's registration.
        def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
        // CreateFixture copies the shape, so the local shapes below may go out of scope after the
        // call.
        auto add = [&](const b2Shape& s) {
            def.shape = &s;
            c->m_fixtures.push_back(target->CreateFixture(&def));
        };
        if (shape.kind == Collider2D::Shape::Kind::Circle) {
            // A circle without a positive radius gets no fixture, and no warning either.
            if (shape.points.empty() || shape.radius <= 0) continue;
            b2CircleShape circle;
            circle.m_p = B(shape.points[0]);
            circle.m_radius = shape.radius;
            add(circle);
        } else if (shape.kind == Collider2D::Shape::Kind::Chain) {
            auto pts = Weld(shape.points, false);
            if (pts.size() < 2) {
                Debug::LogWarning("EdgeCollider2D needs at least two distinct points.", c);
                continue;
            }
            // One fixture for each stretch: four points make three edges, which collide from both
            // sides. Contacts with several of them are counted as one pair in Step.
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(B(pts[i]), B(pts[i + 1]));
                add(edge);
            }
        } else {
            auto pts = Weld(shape.points, true);
            const float minArea = 4 * b2_linearSlop * b2_linearSlop;
            // An outline Box2D can take whole becomes one fixture, in either winding, as Set
            // orders the points itself. One that is concave or has too many corners is cut into
            // triangles.
            if (pts.size() >= 3 && pts.size() <= b2_maxPolygonVertices && IsConvex(pts) &&
                std::abs(PolygonArea(pts)) > minArea) {
                std::vector<b2Vec2> v;
                for (Vector2 p : pts) v.push_back(B(p));
                b2PolygonShape poly;
                poly.Set(v.data(), static_cast<int32>(v.size()));
                add(poly);
                continue;
            }
            bool any = false;
            for (auto& tri : Triangulate(pts)) {
                // Slivers are left out, as Box2D can't take a polygon with next to no area. If
                // none remains, the warning below follows.
                if (TriangleArea(tri) < minArea) continue;
                b2Vec2 v[3] = {B(tri[0]), B(tri[1]), B(tri[2])};
                b2PolygonShape poly;
                poly.Set(v, 3);
                add(poly);
                any = true;
            }
            if (!any) Debug::LogWarning("Collider2D shape has no area; it takes no part in physics.", c);
        }
    }
    // In order of the bodies list, so a later body is swept against the places the earlier ones
    // have already taken.
    if (sweeping)
        for (size_t bi = 0; bi < m->bodies.size(); ++bi)
            if (Rigidbody2D* rb = m->bodies[bi].get(); rb && rb->m_body && rb->m_hasMove && rb->m_sweepMove)
                ApplySweep(rb);
}

namespace {
// How far along `travel` shape A (child a at xfA) goes before its core comes within the skin (both
// shapes' rounding and a slop) of shape B's: conservative advancement, which never overshoots since
// the distance of two convex cores is convex in a straight translation. Sets `normal` (from A
// towards B) when it stops short. A travel that barely closes in while touching is let through;
// the push out afterwards keeps the skin.
float AdvanceFraction(const b2Shape* shapeA, int32 a, const b2Transform& xfA, b2Vec2 travel,
                      const b2Shape* shapeB, int32 b, const b2Transform& xfB, b2Vec2& normal) {
    b2DistanceInput in;
    in.proxyA.Set(shapeA, a);
    in.proxyB.Set(shapeB, b);
    in.transformB = xfB;
    // Measures between the cores without their rounding; the rounding is part of the skin instead.
    // That leaves a direction to work with while the rounded shapes already touch.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    const float skin = shapeA->m_radius + shapeB->m_radius + b2_linearSlop;
    // The steps approach the skin without landing on it exactly, so a quarter of a slop counts as
    // arrived.
    const float tolerance = 0.25f * b2_linearSlop;
    const float length = travel.Length();
    float t = 0;
    for (int iteration = 0; iteration < 24; ++iteration) {
        in.transformA = xfA;
        in.transformA.p += t * travel;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        // Cores already overlapping: nothing to keep apart, the solver owns that case.
        if (out.distance <= 0) return iteration == 0 ? 1.0f : t;
        b2Vec2 n = out.pointB - out.pointA;
        n *= 1.0f / out.distance;
        // How much nearer the shapes would come over the whole travel, judged by the present
        // direction between them.
        const float closing = b2Dot(travel, n);
        const float gap = out.distance - skin;
        if (gap <= tolerance) {
            // Coming closer by less than a thousandth of the travel counts as sliding: without
            // this, a body resting on a floor would be held fast when moved along it.
            if (closing <= 1e-3f * length) return 1.0f;  // alongside or away
            normal = n;
            return t;
        }
        if (closing <= 0) return 1.0f;  // never closer
        // With a gap of 1 and a travel of 4 straight at the other shape, t grows by 0.25 and the
        // skin is reached. At a slant the closest points change, so the next round measures again.
        t += gap / closing;
        if (t >= 1) return 1.0f;
    }
    // Out of rounds: stops at the place reached, with no normal. The caller then takes off nothing
    // and tries the whole rest in its second pass.
    normal = {0, 0};
    return t;
}

// Whether fixture f stands in the way of the moving body's fixture: another body's solid shape
// that the two filters let collide, on an active collider.
bool Stops(const b2Body* body, const b2Fixture* mine, b2Fixture* f) {
    // Shapes of the moving body itself and sensors don't block it. For the rest, each side's mask
    // has to admit the other's category.
    if (f->GetBody() == body || f->IsSensor()) return false;
    const b2Filter& fa = mine->GetFilterData();
    const b2Filter& fb = f->GetFilterData();
    if ((fa.maskBits & fb.categoryBits) == 0 || (fb.maskBits & fa.categoryBits) == 0) return false;
    Collider2D* c = ColliderOf(f);
    return c && c->isActiveAndEnabled();
}

// Pushes shape A out to the skin of every solid shape it has come within.
struct PushOutQuery : b2QueryCallback {
    b2Body* body = nullptr;
    const b2Fixture* mine = nullptr;
    int32 child = 0;
    b2Transform xf;
    // Grows as shapes are met, and each further shape is tested from the place already pushed to.
    b2Vec2 push{0, 0};
    bool ReportFixture(b2Fixture* f) override {
        if (!Stops(body, mine, f)) return true;
        for (int32 k = 0; k < f->GetShape()->GetChildCount(); ++k) {
            b2DistanceInput in;
            in.proxyA.Set(mine->GetShape(), child);
            in.proxyB.Set(f->GetShape(), k);
            in.transformA = xf;
            in.transformA.p += push;
            in.transformB = f->GetBody()->GetTransform();
            in.useRadii = false;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            const float skin = mine->GetShape()->m_radius + f->GetShape()->m_radius + b2_linearSlop;
            // Overlapping cores give no direction to push in, and from the skin outwards there is
            // nothing to do.
            if (out.distance <= 0 || out.distance >= skin) continue;
            b2Vec2 n = out.pointB - out.pointA;
            n *= 1.0f / out.distance;
            // n points at the obstacle, so the push goes against it: skin 0.025 and distance 0.01
            // move the shape 0.015 away.
            push -= (skin - out.distance) * n;
        }
        return true;
    }
};

// Finds the shape that stops the travel soonest. The broad phase reports fixtures in no order of
// distance, so the query runs through them and keeps the least fraction with its normal. One query
// serves a whole pass, over the body's fixtures and their children, so the result holds for the
// body as a whole.
struct SweepQuery : b2QueryCallback {
    b2Body* body = nullptr;
    const b2Fixture* mine = nullptr;
    int32 child = 0;
    b2Transform xf;
    b2Vec2 travel;
    float fraction = 1;
    b2Vec2 normal{0, 0};
    bool ReportFixture(b2Fixture* f) override {
        if (!Stops(body, mine, f)) return true;
        for (int32 k = 0; k < f->GetShape()->GetChildCount(); ++k) {
            b2Vec2 n{0, 0};
            const float t = AdvanceFraction(mine->GetShape(), child, xf, travel, f->GetShape(), k,
                                            f->GetBody()->GetTransform(), n);
            if (t < fraction) {
                fraction = t;
                normal = n;
            }
        }
        return true;
    }
};
}  // namespace

// Moves a body towards its target, stopping at solid shapes, sliding along the first and last
// being pushed out to the skin.
void PhysicsWorld2D::ApplySweep(Rigidbody2D* rb) {
    rb->m_hasMove = false;
    rb->m_sweepMove = false;
    b2Body* body = rb->m_body;
    b2Vec2 from = body->GetPosition();
    // Measured from the body's own place, which the sync has just set from the transform if that
    // had moved.
    b2Vec2 travel = B(rb->m_move) - from;
    if (rb->FreezesX()) travel.x = 0;
    if (rb->FreezesY()) travel.y = 0;
    b2Vec2 at = from;
    // The straight way, then what is left of it along the shape met first.
    for (int pass = 0; pass < 2 && travel.LengthSquared() > 0; ++pass) {
        SweepQuery q;
        q.body = body;
        q.travel = travel;
        b2Transform xf = body->GetTransform();
        xf.p = at;
        q.xf = xf;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            q.mine = f;
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                q.child = child;
                // The box over start and end covers the straight way between them, so the query
                // finds the fixtures the shape could meet on it.
                b2AABB start, end, swept;
                f->GetShape()->ComputeAABB(&start, xf, child);
                end.lowerBound = start.lowerBound + travel;
                end.upperBound = start.upperBound + travel;
                swept.Combine(start, end);
                m->world->QueryAABB(&q, swept);
            }
        }
        at += q.fraction * travel;
        if (q.fraction >= 1) break;
        // Removes the part of the rest that points into the obstacle. A travel of (4, -2) stopped
        // halfway by a floor, with normal (0, -1), leaves (2, -1); taking off 1 times the normal
        // gives (2, 0). What a second obstacle cuts off is dropped.
        b2Vec2 rest = (1 - q.fraction) * travel;
        travel = rest - b2Dot(rest, q.normal) * q.normal;
    }
    // A body that couldn't move at all is not pushed out either, so it stays exactly where it was.
    if (!(at == from)) {
        PushOutQuery out;
        out.body = body;
        b2Transform xf = body->GetTransform();
        xf.p = at;
        out.xf = xf;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            out.mine = f;
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                out.child = child;
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, xf, child);
                m->world->QueryAABB(&out, box);
            }
        }
        at += out.push;
    }
    const Pose before = PoseOf(rb->transform());
    // An unmoved body is neither placed nor woken by the sweep.
    if (!(Vector2(at.x, at.y) == Vector2(from.x, from.y))) {
        body->SetTransform(at, body->GetAngle());
        body->SetAwake(true);
    }
    // As a move: the next step writes the body's place back to the transform.
    m->written[body] = before;
}

// ---------------------------------------------------------------- step and contacts

namespace {
// The components that hear a contact are listed first (a handler may add or remove some); the
// lists live in a pool by nesting depth, as a handler may cause contacts of its own.
template <class F>
void ForHandlers(Collider2D* self, F&& call) {
    // Handlers sit on the collider's own object and on its rigidbody's. When both are the same
    // object it is taken once, or its handlers would hear the contact twice.
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody())
        if (rb->gameObject() != self->gameObject()) targets[1] = rb->gameObject();
    static std::vector<std::vector<Ref<Component>>> pool;
    static size_t nesting = 0;
    const size_t depth = nesting++;
    // May move the lists of outer calls to new storage, so the code below names pool[depth] afresh
    // each time and holds no reference to it across a call.
    if (pool.size() <= depth) pool.resize(depth + 1);
    // Frees this depth on the way out, also when an exception not caught below passes through.
    struct Leave {
        size_t depth;
        ~Leave() {
            pool[depth].clear();
            --nesting;
        }
    } leave{depth};
    for (GameObject* go : targets) {
        if (!go) continue;
        pool[depth].clear();
        for (auto& comp : go->Components())
            if (comp->IsAlive()) pool[depth].emplace_back(comp.get());
        for (size_t i = 0; i < pool[depth].size(); ++i) {
            // Null when an earlier handler destroyed this component.
            Component* comp = pool[depth][i].get();
            if (!comp) continue;
            // An exception is logged and the next component still gets its call.
            try {
                call(comp);
            } catch (const std::exception& e) {
                Debug::LogException(e, comp);
            }
        }
    }
}

enum class Phase { Enter, Stay, Exit };

// The trigger handler a component is, or null. Components of one dynamic type are the handler
// at one offset (no component type derives from a handler virtually), so the cast's answer is
// kept by type: most components on a collider's object are no handler, and the cast is dear.
ITriggerHandler2D* AsTriggerHandler(Component* comp) {
    struct Known {
        const std::type_info* type;
        bool handles;
        std::ptrdiff_t offset;
    };
    static std::vector<Known> known;
    // Types are told apart by the address of their type_info. Should one type have two, it gets
    // two entries, which does no harm.
    const std::type_info* type = &typeid(*comp);
    for (const Known& k : known)
        if (k.type == type)
            return k.handles ? reinterpret_cast<ITriggerHandler2D*>(reinterpret_cast<char*>(comp) + k.offset)
                             : nullptr;
    auto* h = dynamic_cast<ITriggerHandler2D*>(comp);
    // Keeps how far the handler part lies from the component's start; adding it gives the same
    // pointer as the cast. A type that is no handler is kept as well, with its answer no.
    known.push_back({type, h != nullptr, h ? reinterpret_cast<char*>(h) - reinterpret_cast<char*>(comp) : 0});
    return h;
}

// Tells the components on self's side about other; the opposite side is a call of its own, made by
// DeliverPair.
void Deliver(Phase phase, bool trigger, Collider2D* self, Collider2D* other,
             const std::vector<ContactPoint2D>& points, Vector2 relativeVelocity) {
    if (trigger) {
        ForHandlers(self, [&](Component* comp) {
            auto* h = AsTriggerHandler(comp);
            if (!h) return;
            if (phase == Phase::Enter) h->OnTriggerEnter2D(other);
            if (phase == Phase::Stay) h->OnTriggerStay2D(other);
            if (phase == Phase::Exit) h->OnTriggerExit2D(other);
        });
        return;
    }
    // Built once and shared by the components called, which get it as const.
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = self->attachedRigidbody();
    col.contacts = points;
    col.relativeVelocity = relativeVelocity;
    ForHandlers(self, [&](Component* comp) {
        auto* h = dynamic_cast<ICollisionHandler2D*>(comp);
        if (!h) return;
        if (phase == Phase::Enter) h->OnCollisionEnter2D(col);
        if (phase == Phase::Stay) h->OnCollisionStay2D(col);
        if (phase == Phase::Exit) h->OnCollisionExit2D(col);
    });
}

// Takes the Refs by reference, so callers pass locals or copies: an element of a list could be
// moved or erased by a handler while it is in use here.
void DeliverPair(Phase phase, bool trigger, const Ref<Collider2D>& a, const Ref<Collider2D>& b,
                 const std::vector<ContactPoint2D>& pointsForA, Vector2 velocityOfBRelativeToA) {
    // Both sides hear of it, each with the other collider; a side that is gone is skipped.
    if (!a.get() || !b.get()) return;
    Deliver(phase, trigger, a.get(), b.get(), pointsForA, velocityOfBRelativeToA);
    // Checked again, as the handlers of the first side may have destroyed either collider.
    if (!a.get() || !b.get()) return;
    std::vector<ContactPoint2D> forB = pointsForA;
    // For B the other collider lies on the opposite side, so the normals turn round, and the
    // relative velocity below with them.
    for (auto& p : forB) p.normal = -p.normal;
    Deliver(phase, trigger, b.get(), a.get(), forB, -velocityOfBRelativeToA);
}
}  // namespace

namespace {
// Whether any fixture the composite owns on its body overlaps any of the other's.
bool CompositesTouch(const Collider2D* a, const Collider2D* b, b2Body* bodyA, b2Body* bodyB) {
    for (b2Fixture* fa = bodyA->GetFixtureList(); fa; fa = fa->GetNext()) {
        // The body may also hold fixtures of plain colliders; those of the composite are known by
        // their user data.
        if (ColliderOf(fa) != a) continue;
        for (b2Fixture* fb = bodyB->GetFixtureList(); fb; fb = fb->GetNext()) {
            if (ColliderOf(fb) != b) continue;
            // The boxes are compared first, which is cheap, and the exact test is made just for
            // those that meet.
            for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i)
                for (int32 k = 0; k < fb->GetShape()->GetChildCount(); ++k)
                    if (b2TestOverlap(fa->GetAABB(i), fb->GetAABB(k)) &&
                        b2TestOverlap(fa->GetShape(), i, fb->GetShape(), k, bodyA->GetTransform(),
                                      bodyB->GetTransform()))
                        return true;
        }
    }
    return false;
}
}  // namespace

// Works out which composite triggers touch and reports enters, then exits, then stays if asked.
// Runs at the end of Step, also at a step of 0, so removing a composite or its body reports its
// exits at once.
void PhysicsWorld2D::UpdateCompositePairs(bool reportStay) {
    auto& pairs = m->compositePairs;
    auto& list = m->composites;
    // A composite whose body stands where it stood, with the same parts, keeps its pairs as they
    // were; only pairs with a changed side are tested again.
    auto changed = [](Collider2D* c) {
        Rigidbody2D* r = c->attachedRigidbody();
        // Without a body a composite counts as changed, so its pairs are not carried over and end
        // below.
        if (!r || !r->m_body) return true;
        const b2Transform& xf = r->m_body->GetTransform();
        return c->m_shapeDirty || xf.p.x != c->m_testedPosition.x || xf.p.y != c->m_testedPosition.y ||
               xf.q.GetAngle() != c->m_testedAngle;
    };
    // Settled before the pairs are tested, because the poses and flags it rests on are overwritten
    // further down.
    m->compositeChanged.assign(list.size(), 0);
    for (size_t i = 0; i < list.size(); ++i)
        if (Collider2D* c = list[i].get()) m->compositeChanged[i] = changed(c) ? 1 : 0;
    for (auto& p : pairs) {
        p.seen = false;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        // Neither side has moved, so the pair still touches without a test. The others have to be
        // found again below to stay.
        if (!changed(a) && !changed(b)) p.seen = true;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Collider2D* a = list[i].get();
        if (!a || !a->m_isTrigger || !a->isActiveAndEnabled()) continue;
        Rigidbody2D* ra = a->attachedRigidbody();
        if (!ra || !ra->m_body) continue;
        // Starting behind i takes two composites together once.
        for (size_t j = i + 1; j < list.size(); ++j) {
            // For two unchanged sides the answer stands: a touching pair is already marked seen,
            // and one apart is still apart.
            if (!m->compositeChanged[i] && !m->compositeChanged[j]) continue;
            Collider2D* b = list[j].get();
            if (!b || !b->m_isTrigger || !b->isActiveAndEnabled()) continue;
            Rigidbody2D* rb = b->attachedRigidbody();
            // Composites on one body move together and are not paired.
            if (!rb || !rb->m_body || rb->m_body == ra->m_body) continue;
            if (!CompositesTouch(a, b, ra->m_body, rb->m_body)) continue;
            auto it = std::find_if(pairs.begin(), pairs.end(), [&](const Impl::CompositePair& p) {
                return (p.a.Raw() == a && p.b.Raw() == b) || (p.a.Raw() == b && p.b.Raw() == a);
            });
            if (it != pairs.end()) {
                it->seen = true;
                continue;
            }
            // Local Refs, as a handler may change the pair list while they are being told.
            Ref<Collider2D> first(a), second(b);
            // Listed before the enter is delivered, so an update caused by a handler finds the
            // pair known and doesn't report a second enter.
            pairs.push_back({first, second, true});
            DeliverPair(Phase::Enter, true, first, second, {}, Vector2::zero());
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Collider2D* c = list[i].get();
        if (!c) continue;
        // Sync leaves a composite's flag alone, so it is cleared here, once its pairs have been
        // tested. Pose and flag together are what the next update compares against.
        c->m_shapeDirty = false;
        if (Rigidbody2D* r = c->attachedRigidbody(); r && r->m_body) {
            const b2Transform& xf = r->m_body->GetTransform();
            c->m_testedPosition = {xf.p.x, xf.p.y};
            c->m_testedAngle = xf.q.GetAngle();
        }
    }
    // Ended pairs leave the list before they are reported, as handlers may change it.
    for (size_t i = 0; i < pairs.size();) {
        if (pairs[i].seen) {
            ++i;
            continue;
        }
        Impl::CompositePair ended = std::move(pairs[i]);
        pairs.erase(pairs.begin() + static_cast<long>(i));
        DeliverPair(Phase::Exit, true, ended.a, ended.b, {}, Vector2::zero());
    }
    // A step of 0 lets no time pass, so it reports no stays.
    if (!reportStay) return;
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Copies, with the size read again in each round, because a handler may add or erase
        // pairs.
        Ref<Collider2D> a = pairs[i].a, b = pairs[i].b;
        DeliverPair(Phase::Stay, true, a, b, {}, Vector2::zero());
    }
}

void PhysicsWorld2D::Step(float dt) {
    if (m->stepping) return;
    // With a dt of 0 nothing moves: listeners, sync and solver are skipped, and just the contacts
    // already recorded are delivered. Both Remove methods use this to report exits at once.
    if (dt > 0) {
        // Before the sync, so a move a listener asks for is part of this very step.
        onStep.Invoke();
        Sync();
        m->stepping = true;
        // 8 velocity and 3 position iterations. During the call contacts are merely recorded; the
        // flag around it keeps a nested Sync or Step off the locked world.
        m->world->Step(dt, 8, 3);
        m->stepping = false;
        for (auto& ref : m->bodies) {
            Rigidbody2D* rb = ref.get();
            // Static bodies are placed by their transforms and don't write back.
            if (!rb || !rb->m_body || rb->m_bodyType == RigidbodyType2D::Static) continue;
            Pose pose{V(rb->m_body->GetPosition()), rb->m_body->GetAngle()};
            Pose& last = m->written[rb->m_body];
            // The body stands where the transform was last known to be, so there is nothing to
            // write.
            if (last == pose) continue;
            Transform* t = rb->transform();
            Vector3 p = t->position();
            t->SetPosition({pose.position.x, pose.position.y, p.z});
            // Written just when the angle changed, which leaves the rotation of a body that merely
            // slides untouched. The tilt about x and y is kept.
            if (pose.angle != last.angle) {
                Vector3 e = t->eulerAngles();
                t->SetEulerAngles({e.x, e.y, pose.angle * Mathf::Rad2Deg});
            }
            // Reads the pose back from the transform, since the way through parents and degrees
            // rounds it. The next sync compares against these same floats; with the body's own
            // pose it could take the rounding for a move and place the body anew.
            last = PoseOf(t);
        }
    }
    for (auto& [key, state] : m->pairs) state.fresh = false;
    // Contacts in the order they came: pair counts move and enters and exits are reported.
    while (!m->raw.empty()) {
        // The list is taken over before it is walked: handlers may cause contacts that are
        // recorded meanwhile, and the outer loop goes round until none are left.
        auto raw = std::move(m->raw);
        m->raw.clear();
        for (RawContact& r : raw) {
            const Collider2D* a = r.a.Raw();
            const Collider2D* b = r.b.Raw();
            // Puts the lower address first, so (A, B) and (B, A) lead to the same entry. The Refs
            // below are swapped to match.
            bool swapped = b < a;
            auto key = swapped ? std::make_pair(b, a) : std::make_pair(a, b);
            auto& state = m->pairs[key];
            if (!state.a.IsSet()) {
                state.a = swapped ? r.b : r.a;
                state.b = swapped ? r.a : r.b;
                state.trigger = r.sensor;
            }
            if (r.begin) {
                // Just the first touching fixture pair makes an enter; further ones raise the
                // count.
                if (state.count++ > 0) continue;
                state.fresh = true;
                DeliverPair(Phase::Enter, r.sensor, r.a, r.b, r.pointsForA, r.velocityOfBRelativeToA);
            } else {
                // From a count of 2, the first end leaves 1 and is silent; the second leaves 0 and
                // falls through to the exit.
                if (state.count > 0 && --state.count > 0) continue;
                // Copied first, as the erase destroys state. It is the kind noted when the pair
                // was first met, so the exit goes to the same sort of handler as the enter, even
                // if the trigger flag was changed in between. The pair is gone before the handlers
                // run, so they may start it anew.
                bool trigger = state.trigger;
                m->pairs.erase(key);
                DeliverPair(Phase::Exit, trigger, r.a, r.b, {}, Vector2::zero());
            }
        }
    }
    UpdateCompositePairs(dt > 0);
    if (dt <= 0) return;
    // The pairs due a stay are copied out first, because a handler may add or erase pairs, which
    // would upset a walk over the map.
    std::vector<Impl::PairState>& staying = m->staying;
    staying.clear();
    for (auto& [key, state] : m->pairs)
        if (state.count > 0 && !state.fresh) staying.push_back(state);
    // Points and velocity are recorded when a contact begins, so a stay comes without them.
    for (auto& s : staying) DeliverPair(Phase::Stay, s.trigger, s.a, s.b, {}, Vector2::zero());
}

// ---------------------------------------------------------------- queries

namespace {
// The filter shared by the ray casts and shape queries. A layer is one bit of the mask: layer 8
// tests 256, so a mask of 256 lets that layer alone through.
bool Accepts(const PhysicsWorld2D& w, const Collider2D* c, int layerMask) {
    if (!c || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger() && !w.queriesHitTriggers) return false;
    return (layerMask & (1 << c->gameObject()->layer())) != 0;
}
}  // namespace

std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                  int layerMask) {
    Sync();
    std::vector<RaycastHit2D> hits;
    // A zero direction can't be normalised; the answer is no hits.
    if (direction.sqrMagnitude() <= 0) return hits;
    Vector2 dir = direction.normalized();
    // The default distance of 1e30 is far beyond what Box2D's float arithmetic can work with, so
    // rays are cut at a million units.
    float length = std::min(distance, 1e6f);
    if (length < 0) return hits;
    struct Cast : b2RayCastCallback {
        std::vector<RaycastHit2D>* hits;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            RaycastHit2D h;
            h.collider = ColliderOf(f);
            h.point = V(point);
            h.normal = V(normal);
            h.fraction = fraction;
            h.distance = fraction * length;
            hits->push_back(h);
            // Returning 1 leaves the ray at full length, so hits behind this one are reported too.
            return 1;  // all hits
        }
    } cast;
    cast.hits = &hits;
    cast.length = length;
    if (length > 0) m->world->RayCast(&cast, B(origin), B(origin + dir * length));
    // Box2D's casts don't report a circle or polygon that holds the ray's start, so those are
    // looked up as a point query and added, at the origin and with the normal facing back along
    // the ray.
    if (queriesStartInColliders)
        for (Collider2D* c : OverlapShape(0, origin, {}, 0, layerMask)) {
            RaycastHit2D h;
            h.collider = c;
            h.point = origin;
            h.normal = -dir;
            hits.push_back(h);
        }
    std::erase_if(hits, [&](const RaycastHit2D& h) { return !Accepts(*this, h.collider, layerMask); });
    // Sorting comes before the thinning below, which keeps the first hit of each collider and so
    // its nearest. Several can occur, as a collider may consist of several fixtures.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // One hit per collider (its nearest).
    std::vector<RaycastHit2D> out;
    for (auto& h : hits)
        if (std::none_of(out.begin(), out.end(),
                         [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
            out.push_back(h);
    return out;
}

RaycastHit2D PhysicsWorld2D::RaycastFirst(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                          const GameObject* ignore) {
    Sync();
    RaycastHit2D best;
    if (direction.sqrMagnitude() <= 0) return best;
    const Vector2 dir = direction.normalized();
    const float length = std::min(distance, 1e6f);
    if (length < 0) return best;
    struct Filter {
        const PhysicsWorld2D* world;
        int layerMask;
        const GameObject* ignore;
        bool operator()(const Collider2D* c) const {
            if (!Accepts(*world, c, layerMask)) return false;
            // Climbs from the collider to the root, so colliders on children of the ignored object
            // are passed over too. With no ignore the loop doesn't start.
            for (const Transform* t = c->transform(); ignore && t; t = t->parent())
                if (t->gameObject() == ignore) return false;
            return true;
        }
    };
    const Filter check{this, layerMask, ignore};
    if (queriesStartInColliders) {
        struct Inside : b2QueryCallback {
            b2Vec2 point;
            const Filter* passes;
            Collider2D* found = nullptr;
            // Ends the query at the first collider that holds the point. If several do, the broad
            // phase's order decides which is returned.
            bool ReportFixture(b2Fixture* f) override {
                Collider2D* c = ColliderOf(f);
                if (!f->TestPoint(point) || !(*passes)(c)) return true;
                found = c;
                return false;
            }
        } inside;
        inside.point = B(origin);
        inside.passes = &check;
        b2AABB box;
        // A tiny box to find candidates by; TestPoint gives the exact answer.
        box.lowerBound = B(origin - Vector2(1e-4f, 1e-4f));
        box.upperBound = B(origin + Vector2(1e-4f, 1e-4f));
        m->world->QueryAABB(&inside, box);
        if (inside.found) {
            best.collider = inside.found;
            best.point = origin;
            best.normal = -dir;
            return best;
        }
    }
    // With no length, just the look at the starting point above counted.
    if (length <= 0) return best;
    struct Cast : b2RayCastCallback {
        const Filter* passes;
        RaycastHit2D* best;
        float length;
        // Fixtures come in no order of distance, but an accepted hit cuts the ray at its fraction.
        // After one at 0.6 just something nearer can be reported, say at 0.25, so best is
        // overwritten without comparing.
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!(*passes)(c)) return -1;  // as if it were not there
            best->collider = c;
            best->point = V(point);
            best->normal = V(normal);
            best->fraction = fraction;
            best->distance = fraction * length;
            return fraction;  // only nearer hits from here on
        }
    } cast;
    cast.passes = &check;
    cast.best = &best;
    cast.length = length;
    m->world->RayCast(&cast, B(origin), B(origin + dir * length));
    return best;
}

// Gathers the fixtures whose boxes meet the probe's, then tests them exactly. Results come in the
// broad phase's order, each collider once.
std::vector<Collider2D*> PhysicsWorld2D::OverlapShape(int kind, Vector2 point, Vector2 size, float angle,
                                                      int layerMask) {
    Sync();
    // kind 0: a point, 1: a circle of radius size.x, 2: a box of `size` turned by `angle` degrees.
    b2CircleShape circle;
    b2PolygonShape box;
    const b2Shape* probe = nullptr;
    // The probes are built in world coordinates, so their own transform is the identity.
    b2Transform xf;
    xf.SetIdentity();
    b2AABB aabb;
    if (kind == 1) {
        circle.m_p = B(point);
        circle.m_radius = std::max(size.x, 0.0f);
        probe = &circle;
        circle.ComputeAABB(&aabb, xf, 0);
    } else if (kind == 2) {
        // SetAsBox wants half sizes. The lower limit keeps a box of size 0 a valid polygon, and a
        // negative size counts as its absolute value.
        box.SetAsBox(std::max(std::abs(size.x) / 2, b2_linearSlop),
                     std::max(std::abs(size.y) / 2, b2_linearSlop), B(point), angle * Mathf::Deg2Rad);
        probe = &box;
        box.ComputeAABB(&aabb, xf, 0);
    } else {
        aabb.lowerBound = B(point - Vector2(1e-4f, 1e-4f));
        aabb.upperBound = B(point + Vector2(1e-4f, 1e-4f));
    }
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } query;
    m->world->QueryAABB(&query, aabb);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : query.found) {
        Collider2D* c = ColliderOf(f);
        if (!Accepts(*this, c, layerMask)) continue;
        // Holds just colliders already hit, so one whose first fixture misses still has its others
        // tested.
        if (std::find(out.begin(), out.end(), c) != out.end()) continue;
        bool hit;
        if (!probe) {
            // An edge encloses no point, so edge colliders are not found by a point query.
            hit = f->TestPoint(B(point));
        } else {
            hit = false;
            for (int32 child = 0; child < f->GetShape()->GetChildCount() && !hit; ++child)
                hit = b2TestOverlap(probe, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform());
        }
        if (hit) out.push_back(c);
    }
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCollider(const Collider2D* self) {
    Sync();
    std::vector<Collider2D*> out;
    // A disabled collider overlaps nothing, and null gives an empty list as well.
    if (!self || !self->isActiveAndEnabled()) return out;
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    // Tests each child of the collider's fixtures against what its box meets. Layers and the
    // trigger setting play no part here, unlike in Accepts.
    for (b2Fixture* mine : self->m_fixtures)
        for (int32 i = 0; i < mine->GetShape()->GetChildCount(); ++i) {
            Query query;
            m->world->QueryAABB(&query, mine->GetAABB(i));
            for (b2Fixture* f : query.found) {
                Collider2D* c = ColliderOf(f);
                if (!c || c == self || !c->isActiveAndEnabled()) continue;
                if (std::find(out.begin(), out.end(), c) != out.end()) continue;
                for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
                    if (b2TestOverlap(mine->GetShape(), i, f->GetShape(), child,
                                      mine->GetBody()->GetTransform(), f->GetBody()->GetTransform())) {
                        out.push_back(c);
                        // One overlapping child settles it for this collider; the search goes on
                        // with the next fixture.
                        break;
                    }
            }
        }
    return out;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RayIntersection(const Ray& ray, float distance, int layerMask) {
    Sync();
    std::vector<RaycastHit2D> hits;
    Vector3 o = ray.origin(), d = ray.direction();
    for (auto& ref : m->colliders) {
        Collider2D* c = ref.get();
        // A ray that runs along the planes of constant z meets none of them, and dividing by its z
        // would blow up.
        if (!Accepts(*this, c, layerMask) || std::abs(d.z) < 1e-9f) continue;
        // From z -10 with direction z 1, a collider at z 0 is met at t 10. A negative t lies
        // behind the origin.
        float t = (c->transform()->position().z - o.z) / d.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = o + d * t;
        // Tests the fixtures as they stand, which is why the sync at the top is needed.
        if (!c->OverlapPoint({p.x, p.y})) continue;
        RaycastHit2D h;
        h.collider = c;
        h.point = {p.x, p.y};
        h.normal = {0, 0};
        h.distance = t;
        // The share of the distance covered: 10 of 40 gives 0.25. For a zero or practically
        // endless distance, such as the default, it is left at 0.
        h.fraction = distance > 0 && distance < 1e29f ? t / distance : 0;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace Engine
