// A world rotation tween to a quaternion, and waiting for several tweens at once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

class TransformTweensTest : public TarnTest::FreshWorld {};

TEST_F(TransformTweensTest, AQuaternionTurnStaysOnItsAxisAndSettlesOnItsEnd) {
    Transform* parent = GameObject::Create("parent")->transform();
    // The turned parent makes world and local rotation differ, so mixing the two up would show in
    // the checks.
    parent->SetRotation(Quaternion::AngleAxis(30, {0, 1, 0}));
    Transform* t = GameObject::Create("box", parent)->transform();
    const Quaternion start = t->rotation();
    // A half turn can be reached equally well in either direction, so the check at half time also
    // settles which way the box went.
    const Quaternion end = Quaternion::AngleAxis(180, {0, 0, -1}) * start;
    TransformTweens::DORotateQuaternion(t, end, 1).SetEase(Ease::Linear);
    world().Tick(0.5f);
    // Half way: a quarter turn about the same axis, in world space whatever the parent.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::AngleAxis(90, {0, 0, -1}) * start), 0.5f);
    world().Tick(0.6f);
    EXPECT_LT(Quaternion::Angle(t->rotation(), end), 0.01f);
}

TEST_F(TransformTweensTest, ALocalSlideAlongXLeavesYAndZAsTheyAreAtEveryStep) {
    Transform* t = GameObject::Create("button")->transform();
    // The run from -300 to 0 takes 0.6 s, so x is -150 after 0.3 s and -75 after 0.45 s.
    t->SetLocalPosition({-300, 40, 2});
    TransformTweens::DOLocalMoveX(t, 0, 0.6f).SetEase(Ease::Linear);
    world().Tick(0.3f);
    // The new y of 55 must survive the following ticks, which it would not if the tween wrote back
    // the whole position it began with.
    t->SetLocalPosition({t->localPosition().x, 55, 2});  // a layout moving it meanwhile
    world().Tick(0.15f);
    EXPECT_NEAR(t->localPosition().x, -75, 0.5f);
    EXPECT_EQ(t->localPosition().y, 55);
    // This passes the end by 0.05 s, and x must stop exactly on 0 without overshooting.
    world().Tick(0.2f);
    EXPECT_EQ(t->localPosition().x, 0);
    EXPECT_EQ(t->localPosition().z, 2);
}

TEST_F(TransformTweensTest, AwaitAllEndsWhenTheLastTweenDoesAndAtOnceForNone) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    // The durations are 0.2 and 0.5. At 0.3 one tween has ended and the task still waits; at 0.6
    // both have.
    Task<void> both =
        AwaitAll({PathTweens::DOLocalMove(a, {1, 0, 0}, 0.2f), PathTweens::DOLocalMove(b, {0, 1, 0}, 0.5f)});
    world().Tick(0.3f);
    EXPECT_FALSE(both.IsCompleted());
    world().Tick(0.3f);
    EXPECT_TRUE(both.IsCompleted());
    // With nothing to wait for, the task is complete on return, before any tick.
    EXPECT_TRUE(AwaitAll({}).IsCompleted());

    // A killed tween counts as ended.
    Tween held = PathTweens::DOLocalMove(a, {5, 0, 0}, 10);
    // The tween would run for 10 s, so completion after a tick of 0.1 s can only come from the
    // kill.
    Task<void> waiting = AwaitAll({held});
    held.Kill();
    world().Tick(0.1f);
    EXPECT_TRUE(waiting.IsCompleted());
}

}  // namespace
