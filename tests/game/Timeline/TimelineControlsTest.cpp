/*
 * Checks two timeline helpers: a control that moves an object while its clip plays, and a
 * component that ties the end scene's timeline to the game camera. The move tests build a director
 * with a single control clip and step the world, so the clip starts and stops the tween; one test
 * calls the control directly instead. The camera tests add tracks first, then bind, then play,
 * because binding searches the tracks that exist at that moment. In both parts, stopping or ending
 * must restore the starting state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/Timeline/DemoEndScenePlay.h"
#include "game/Timeline/SimpleMoveTimeControl.h"
#include "tests/FreshWorld.h"
#include "tests/game/View/ControlledCameraFixture.h"

using Engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A director whose control track has one clip of `clip` from 0 to 1 s, in a 2 s timeline.
class SimpleMoveTest : public TarnTest::FreshWorld {
protected:
    // The timeline is twice as long as the clip, so a test can let the clip end while the director
    // is still playing. The mover starts at x = 1 and not at the origin, so a move that wrongly
    // began at zero would be noticed.
    SimpleMoveTest() {
        mover = Engine::GameObject::Create("mover")->AddComponent<Tarn::SimpleMoveTimeControl>();
        mover->transform()->SetPosition({1, 0, 0});
        director = Engine::GameObject::Create("director")->AddComponent<Engine::PlayableDirector>();
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->AddTrack("Move", Engine::TrackKind::Control).clips.push_back({0, 1, mover});
        timeline->SetDuration(2);
        director->playableAsset = timeline;
    }
    Engine::Transform* Point(Vector3 at) {
        auto* t = Engine::GameObject::Create("point")->transform();
        t->SetPosition(at);
        return t;
    }
    Tarn::SimpleMoveTimeControl* mover = nullptr;
    Engine::PlayableDirector* director = nullptr;
};

}  // namespace

TEST_F(SimpleMoveTest, WithoutPathPointsTheObjectMovesToItsLocalPositionWithItsEase) {
    // Only z changes, from 0 to 4. InQuad squares the elapsed share: 0.5 gives 0.25 and z = 1, and
    // 0.9 gives 0.81 and z = 3.24.
    mover->ToMovePosision = {1, 0, 4};
    mover->EasingType = Engine::Ease::InQuad;
    director->Play();
    world().Tick(0.5f);
    ExpectNear(mover->transform()->localPosition(), {1, 0, 1});  // InQuad at half way: a quarter
    world().Tick(0.4f);
    EXPECT_NEAR(mover->transform()->localPosition().z, 4 * 0.81f, 1e-3f);
    EXPECT_TRUE(mover->path().empty());
}

TEST_F(SimpleMoveTest, OnePathPointMakesAPathFromWhereTheObjectStandsFacingTheTarget) {
    mover->ToMoveTransform = {Engine::Ref<Engine::Transform>(Point({1, 0, 2}))};
    mover->LookAtTransform = Engine::Ref<Engine::Transform>(Point({1, 5, 1}));
    director->Play();
    world().Tick(0.2f);
    // The path lists the given point alone; the position the object starts from is not an entry of
    // its own.
    ASSERT_EQ(mover->path().size(), 1u);
    Vector3 at = mover->transform()->position();
    // No ease is set here, so the test asks only that the object is somewhere between the start
    // and the point, not at an exact place.
    EXPECT_GT(at.z, 0);
    EXPECT_LT(at.z, 2);
    // The direction is taken from where the object is now, and the target's height counts too: the
    // object tilts up towards y = 5 instead of turning on the level.
    ExpectNear(mover->transform()->forward(), (Vector3(1, 5, 1) - at).normalized());
}

TEST_F(SimpleMoveTest, StoppingTheClipPutsTheObjectBackWhereItStarted) {
    mover->ToMovePosision = {5, 5, 5};
    // Stops the director at different stages, the last one 0.2 s after the clip's end. The object
    // must be back at its start and the tween inactive in each case, since a tween still running
    // would move the object again after the reset.
    struct Case {
        const char* when;
        float played;  // seconds before the director stops
    } cases[] = {{"mid-way", 0.5f}, {"after the tween ended", 0.99f}, {"as the clip ends", 1.2f}};
    for (const Case& c : cases) {
        // The same mover and director are reused, so the start position is set again and a failure
        // in one case does not carry over to the next.
        mover->transform()->SetPosition({1, 0, 0});
        director->Play();
        world().Tick(c.played);
        director->Stop();
        ExpectNear(mover->transform()->position(), {1, 0, 0});
        EXPECT_FALSE(mover->tweener().IsActive()) << c.when;
    }
}

TEST_F(SimpleMoveTest, SetTimeScrubsOnlyAPreview) {
    mover->ToMovePosision = {1, 0, 4};
    // Calls the control's steps by hand in the order setup, then start, without a director.
    mover->SetupAction();
    mover->OnControlTimeStart();
    world().Tick(0.25f);  // playing: the tween runs by itself
    // While playing, a request for time 0 must be ignored. If it were obeyed, z would return to 0
    // and the check below would fail.
    mover->SetTime(0);
    EXPECT_GT(mover->transform()->localPosition().z, 0);
}

namespace ViewTest {

class DemoEndScenePlayTest : public ControlledCameraFixture {
protected:
    void SetUp() override {
        // The base class sets up the camera controller that the tests use, so it has to run before
        // anything is added here.
        ControlledCameraFixture::SetUp();
        director = Engine::GameObject::Create("demo end")->AddComponent<Engine::PlayableDirector>();
        timeline = std::make_shared<Engine::TimelineAsset>();
        director->playableAsset = timeline;
        play = director->gameObject()->AddComponent<Tarn::DemoEndScenePlay>();
        play->playableDirector = Engine::Ref<Engine::PlayableDirector>(director);
        // Set before the tests call Bind, which searches for a track of this name.
        play->targetTrackName = "Camera";
    }
    Engine::PlayableDirector* director = nullptr;
    std::shared_ptr<Engine::TimelineAsset> timeline;
    Tarn::DemoEndScenePlay* play = nullptr;
};

TEST_F(DemoEndScenePlayTest, BindDrivesTheCameraAnimatorFromTheFirstTrackOfThatName) {
    // The track pointers are kept while more tracks are added, so the timeline must not move
    // existing tracks in memory when it grows.
    const auto* other = &timeline->AddTrack("Props", Engine::TrackKind::Animation);
    const auto* first = &timeline->AddTrack("Camera", Engine::TrackKind::Animation);
    const auto* second = &timeline->AddTrack("Camera", Engine::TrackKind::Animation);
    play->Bind();
    EXPECT_EQ(director->GetGenericBinding(first), controller()->GetComponent<Engine::Animator>());
    // Two tracks share the name and only the first is bound; the second stays empty, just like the
    // track with another name.
    EXPECT_EQ(director->GetGenericBinding(second), nullptr);
    EXPECT_EQ(director->GetGenericBinding(other), nullptr);
}

TEST_F(DemoEndScenePlayTest, WithoutThatTrackTheEndStillPutsTheCameraBack) {
    timeline->AddTrack("Props", Engine::TrackKind::Animation);
    timeline->SetDuration(0.5);
    play->Bind();
    Engine::Transform* camera = controller()->SlaveCameraTrans();
    // Moved away from the origin on purpose, so that finding the camera at zero after the timeline
    // has ended proves it was put back. Nothing was bound in this test, so the reset must not
    // depend on finding the track.
    camera->SetPosition({3, 3, 3});
    director->Play();
    Tick(60);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(camera->position(), Vector3::zero());
}

TEST_F(DemoEndScenePlayTest, ResetCameraFOVEndsWhenTheFieldOfViewIsBack) {
    Engine::Camera* camera = controller()->SlaveCamera();
    camera->SetFieldOfView(30);
    play->resetFovTime = 0.5f;
    // The reset advances with the frames and is not awaited; the task is kept only to ask whether
    // it is done. Tick counts frames here: 15 are too few for the half second, 35 in total are
    // enough.
    Engine::Task<void> reset = play->ResetCameraFOV();
    Tick(15);
    EXPECT_FALSE(reset.IsCompleted());
    Tick(20);
    EXPECT_TRUE(reset.IsCompleted());
    // When the task completes, the field of view must be at the configured maximum itself, not
    // merely close to it as a last tween step might leave it.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), Settings::SettingManager::I()->Game()->Controller->MaxFOV);
}

}  // namespace ViewTest
