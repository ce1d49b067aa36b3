// The camera's scene components: constraint overriders, the camera focus clip, the authoring
// camera and the turntable.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/Controller/Camera/Scene/AutoRotation.h"
#include "game/Controller/Camera/Scene/CameraConstrainOverrider.h"
#include "game/Controller/Camera/Scene/CameraFocusTimeControl.h"
#include "game/Controller/Camera/Scene/SceneEditCamera.h"
#include "game/GameFlow/MainScene.h"
#include "tests/FreshWorld.h"
#include "tests/game/View/ControlledCameraFixture.h"

namespace ViewTest {
namespace {

using Tarn::Controllers::AutoRotation;
using Tarn::Controllers::CameraConstrainOverrider;
using Tarn::Controllers::CameraControlConstrain;
using Tarn::Controllers::CameraFocusTimeControl;

// Drives scene components by activating their objects, playing a timeline or pressing keys, then
// reads the result from the camera controller, the transforms or the component itself. The tests
// on the controlled fixture have a visible panorama whose active controller takes the constraint
// overrides and focus turns. The others run in a bare world, where a component has to cope without
// a view manager. The helpers here build constraints and inactive overriders, and compare angles
// across the 360 degree wrap.
std::shared_ptr<CameraControlConstrain> Yaw(float min, float max) {
    auto c = std::make_shared<CameraControlConstrain>();
    c->eulerMinY = min;
    c->eulerMaxY = max;
    return c;
}

CameraConstrainOverrider* Overrider(std::shared_ptr<CameraControlConstrain> target) {
    auto* go = Engine::GameObject::Create("overrider");
    // The object stays inactive until a test switches it on, so the target is already set when the
    // overrider is enabled.
    go->SetActive(false);
    auto* o = go->AddComponent<CameraConstrainOverrider>();
    o->overrideTarget = std::move(target);
    return o;
}

// Shortest distance between two angles in degrees: 350 and 10 differ by 340, which is over 180, so
// the result is 20.
float Gap(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

using CameraSceneComponentsTest = ControlledCameraFixture;

}  // namespace

TEST_F(CameraSceneComponentsTest, TheLastEnabledOverriderHoldsUntilItIsDisabledItself) {
    auto first = Overrider(Yaw(10, 90));
    auto second = Overrider(Yaw(100, 200));
    first->gameObject()->SetActive(true);
    EXPECT_EQ(controller()->controlConstrainOverride(), first->overrideTarget);
    second->gameObject()->SetActive(true);
    // The first overrider no longer holds the constraint, so disabling it must leave the second
    // one's in place.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(controller()->controlConstrainOverride(), second->overrideTarget);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(controller()->controlConstrainOverride(), nullptr);
}

TEST_F(CameraSceneComponentsTest, TheFocusClipTurnsTheCameraWhileItRunsAndLeavesItWhenStopped) {
    auto* clip = Engine::GameObject::Create("focus")->AddComponent<CameraFocusTimeControl>();
    clip->TargetQuaternion = Quaternion::Euler(0, 90, 0);
    clip->Time = 0.5f;
    auto* director = Engine::GameObject::Create("director")->AddComponent<Engine::PlayableDirector>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->AddTrack("Focus", Engine::TrackKind::Control).clips.push_back({0, 1, clip});
    director->playableAsset = timeline;
    director->Play();
    // Play starts the focus within the call, before a frame has run.
    EXPECT_TRUE(clip->focus().IsActive());
    Tick(60);
    EXPECT_LT(Gap(panorama->currentViewCamera()->transform()->eulerAngles().y, 90), 1.0f);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_FALSE(clip->focus().IsActive());
}

using CameraComponentsAloneTest = TarnTest::FreshWorld;

TEST_F(CameraComponentsAloneTest, AnOverriderWithoutAViewManagerDoesNothing) {
    auto* o = Overrider(Yaw(10, 90));
    o->gameObject()->SetActive(true);
    o->gameObject()->SetActive(false);
    // Enabling and disabling the overrider must not create a view manager as a side effect.
    EXPECT_FALSE(Tarn::ViewManager::IsAwakened());
}

TEST_F(CameraComponentsAloneTest, TheAuthoringCameraLeavesWhenTheGameRunsFromTheMainScene) {
    ASSERT_TRUE(Tarn::MainScene::IsRunningbyMain());
    auto* go = Engine::GameObject::Create("edit camera");
    // The reference reads false once the object is destroyed, which the raw pointer could not
    // show.
    Engine::Ref<Engine::GameObject> ref(go);
    go->AddComponent<Tarn::Controllers::SceneEditCamera>();
    world().Tick(0.01f);
    EXPECT_FALSE(ref);
}

TEST_F(CameraComponentsAloneTest, TheTurntableMakesOneFullTurnPausedAndResumedByR) {
    struct Case {
        bool clockwise;
        float sign;
    } cases[] = {{false, 1}, {true, -1}};
    for (const Case& c : cases) {
        auto* go = Engine::GameObject::Create("turntable");
        go->AddComponent<Engine::Camera>();
        auto* table = go->AddComponent<AutoRotation>();
        table->IsClockwise = c.clockwise;
        Engine::Keyboard::Press('r');
        world().RunFrames(2);  // the press starts the turn: two steps
        ASSERT_TRUE(table->AutoRotion);

        Engine::Keyboard::Press('r');
        // The pausing frame adds no step, so the angle stays at the two steps of 0.3 degrees
        // already made: 0.6, or -0.6 clockwise.
        world().RunFrames(1);  // paused in the frame of the press
        float pausedAt = table->current();
        world().RunFrames(30);
        EXPECT_FLOAT_EQ(table->current(), pausedAt);
        EXPECT_NEAR(pausedAt, c.sign * 0.6f, 1e-4f);
        // The transform may report -0.6 as 359.4, so the two are compared through Gap.
        EXPECT_NEAR(Gap(go->transform()->eulerAngles().y, pausedAt), 0, 0.05f);

        Engine::Keyboard::Press('r');
        int frames = 2;  // the two before the pause
        // The press is handled only when a frame runs, so the first pass skips the flag check. A
        // full turn is 360 / 0.3 = 1200 steps; the 30 paused frames are not counted, and the 1300
        // cap ends the loop if the table never stops.
        for (; frames < 1300 && (frames == 2 || table->AutoRotion); ++frames) world().RunFrames(1);
        EXPECT_NEAR(frames, 1200, 2) << c.clockwise;
        EXPECT_FALSE(table->AutoRotion);
        // The finished turn ends on exactly 0, not on 360 or -360.
        EXPECT_EQ(table->current(), 0);
        EXPECT_NEAR(Gap(go->transform()->eulerAngles().y, 0), 0, 0.05f);
        // A table left alive would also react to the next case's key presses.
        Engine::Object::Destroy(go);
    }
}

}  // namespace ViewTest
