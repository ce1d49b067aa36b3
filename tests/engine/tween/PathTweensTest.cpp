/*
 * Checks movement along paths, first as plain geometry through PointAlong and then as tweens
 * advanced by world ticks. Most tween tests use a linear ease, so the elapsed share of the
 * duration equals the share of the length travelled.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class PathTweensTest : public TarnTest::FreshWorld {
protected:
    // The FreshWorld base is constructed before this initializer runs, so the mover belongs to the
    // new world.
    Transform* t = GameObject::Create("mover")->transform();
};

}  // namespace

TEST(PathPoints, PointAlongWalksTheLengthEvenly) {
    // The total length is 4. Fraction 0.25 is distance 1, the corner; 0.5 is distance 2, one unit
    // up the second leg. Fraction 2 is held at the last point.
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};  // lengths 1 and 3
    struct Case {
        float fraction;
        Vector3 expected;
    } cases[] = {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}}, {1, {1, 3, 0}}, {2, {1, 3, 0}}};
    for (const auto& c : cases) ExpectNear(PathTweens::PointAlong(path, c.fraction), c.expected);
    ExpectNear(PathTweens::PointAlong({{2, 2, 2}}, 0.5f), {2, 2, 2});
    ExpectNear(PathTweens::PointAlong({}, 0.5f), Vector3::zero());
}

TEST_F(PathTweensTest, APathStartsWhereTheTransformStandsAndEndsAtItsLastPoint) {
    t->SetPosition({0, 0, 0});
    // The current position is the implied first point, which makes two legs of length 2 and puts
    // the corner at half time.
    PathTweens::DOPath(t, {{2, 0, 0}, {2, 0, 2}}, 1).SetEase(Ease::Linear);
    world().Tick(0.5f);
    ExpectNear(t->position(), {2, 0, 0});
    world().Tick(0.5f);
    ExpectNear(t->position(), {2, 0, 2});
}

TEST_F(PathTweensTest, FacingAheadOrAtATarget) {
    t->SetPosition({0, 0, 0});
    // Two legs of 4. The checks at 0.25 and 0.75 fall mid-leg, far enough from the corner that a
    // look-ahead of 0.01 stays on the same leg.
    PathTweens::DOPath(t, {{0, 0, 4}, {4, 0, 4}}, 1, {.resolution = 10, .lookAhead = 0.01f, .lookAt = {}})
        .SetEase(Ease::Linear);
    world().Tick(0.25f);
    ExpectNear(t->forward(), {0, 0, 1});
    world().Tick(0.5f);
    ExpectNear(t->forward(), {1, 0, 0});

    Transform* target = GameObject::Create("target")->transform();
    target->SetPosition({0, 10, 0});
    // The first path is still at 0.75 of its run and would go on moving the same transform.
    Tweens::KillAll();
    t->SetPosition({0, 0, 0});
    PathTweens::DOPath(t, {{0, 0, 1}}, 1,
                       {.resolution = 10, .lookAhead = 0, .lookAt = Ref<Transform>(target)});
    world().Tick(0.5f);
    // No ease is set here, so the expected direction is worked out from where the mover really is.
    ExpectNear(t->forward(), (target->position() - t->position()).normalized());
}

TEST_F(PathTweensTest, ATweenOfADestroyedTransformEndsSilently) {
    PathTweens::DOPath(t, {{1, 1, 1}}, 1);
    PathTweens::DOLocalMove(t, {1, 1, 1}, 1);
    Object::Destroy(t->gameObject());
    // Running past the full duration also shows that neither tween touches the destroyed
    // transform.
    world().RunFrames(3, 0.5f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(PathTweensTest, LocalMoveUsesItsEase) {
    PathTweens::DOLocalMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear);
    // A quarter of the way to 4 is 1.
    world().Tick(0.25f);
    ExpectNear(t->localPosition(), {1, 0, 0});
}
