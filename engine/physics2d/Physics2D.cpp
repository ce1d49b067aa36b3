/*
 * Static front of the one 2D world, fetched anew through W() in each call. Settings read and write
 * the world's fields directly, and queries are passed on to it. The single-result overlap calls
 * build the whole list and return its front.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/PhysicsWorld2D.h"

namespace Engine {

namespace {
PhysicsWorld2D& W() {
    return PhysicsWorld2D::Get();
}
}  // namespace

Vector2 Physics2D::gravity() {
    return W().gravity;
}
void Physics2D::SetGravity(Vector2 g) {
    W().gravity = g;
}
float Physics2D::fixedDeltaTime() {
    return W().fixedDeltaTime;
}
void Physics2D::SetFixedDeltaTime(float dt) {
    // A refused value leaves the old step in force; the frame loop cuts its time into pieces of
    // this length.
    if (dt > 0) W().fixedDeltaTime = dt;
}
bool Physics2D::autoSimulation() {
    return W().autoSimulation;
}
void Physics2D::SetAutoSimulation(bool on) {
    W().autoSimulation = on;
}
bool Physics2D::queriesHitTriggers() {
    return W().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool on) {
    W().queriesHitTriggers = on;
}
bool Physics2D::queriesStartInColliders() {
    return W().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool on) {
    W().queriesStartInColliders = on;
}

void Physics2D::Simulate(float step) {
    // The world uses a step of 0 itself to report ended contacts, so such a value is stopped here.
    if (step > 0) W().Step(step);
}
void Physics2D::SyncTransforms() {
    W().Sync();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return W().RaycastFirst(origin, direction, distance, layerMask);
}
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                const GameObject* ignore) {
    return W().RaycastFirst(origin, direction, distance, layerMask, ignore);
}
ListenerList<>& Physics2D::onStep() {
    return W().onStep;
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    return W().Raycast(origin, direction, distance, layerMask);
}
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Kind 0 is a point, for which size and angle go unused. The list has the order in which the
    // broad phase reports fixtures, so the front is not the nearest or topmost.
    auto all = W().OverlapShape(0, point, {}, 0, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return W().OverlapShape(0, point, {}, 0, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // Kind 1 is a circle; its radius is read from the x of the size.
    auto all = W().OverlapShape(1, point, {radius, radius}, 0, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return W().OverlapShape(1, point, {radius, radius}, 0, layerMask);
}
Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    // Kind 2 is a box, given by its full size and an angle in degrees.
    auto all = W().OverlapShape(2, point, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
    return W().OverlapShape(2, point, size, angle, layerMask);
}
std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    return W().RayIntersection(ray, distance, layerMask);
}
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    auto hits = W().RayIntersection(ray, distance, layerMask);
    // The list is sorted by distance, so the front is the nearest; a miss gives a default hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace Engine
