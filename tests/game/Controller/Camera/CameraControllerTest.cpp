/*
 * Checks how drag, gyroscope, stick and pinch input become camera rotation and field of view over
 * frames of 1/60 s. Input reaches the controller as events; some of it moves a target at once, and
 * the camera then eases towards that target as frames run, so tests look at target and camera
 * separately. ZoomProbe records what the controller reports on the shared event bus. Scripted
 * zooms and walks shut out pinches while they run, and with a physical camera the same pinch works
 * on focal length instead of degrees.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/Controller/Camera/CameraControlConstrain.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Controller/Camera/DomainEvents/ZoomDeltaEvent.h"
#include "game/Controller/Camera/WalkPatternHelper.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "tests/game/Controller/Camera/CameraRigFixture.h"
#include "tests/game/Photography/PlainOpticalCamera.h"

using namespace Tarn::Controllers;
using Engine::Quaternion;
using Engine::Vector3;
using Tarn::PhotographySystem::PhysicalCamera::FocalLengthChangeEvent;
using Tarn::PhotographySystem::PhysicalCameraControl::PhysicalCameraControl;
using Tarn::Utilities::DomainEvents;
using TarnTest::AngleGap;

namespace {

// Records zoom, focal length and drag events in the order they arrive. It hears nothing raised
// before it was built, so tests create it just ahead of the input they want to count.
struct ZoomProbe {
    std::vector<float> deltas;
    std::vector<float> focalLengths;
    int drags = 0;
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }
    ZoomProbe() {
        DomainEvents::Register<&ZoomProbe::OnZoom>(this);
        DomainEvents::Register<&ZoomProbe::OnFocal>(this);
        DomainEvents::Register<&ZoomProbe::OnDrag>(this);
    }
    // The probe lives on a test's stack while the bus is global, so each handler is taken off
    // again; otherwise a later event would call into a dead object.
    ~ZoomProbe() {
        DomainEvents::Unregister<&ZoomProbe::OnZoom>(this);
        DomainEvents::Unregister<&ZoomProbe::OnFocal>(this);
        DomainEvents::Unregister<&ZoomProbe::OnDrag>(this);
    }
    void OnZoom(const ZoomDeltaEvent& e) { deltas.push_back(e.delta); }
    void OnFocal(const FocalLengthChangeEvent& e) { focalLengths.push_back(e.FocalLength); }
    void OnDrag(const CameraDragEvent&) { ++drags; }
};

// The arguments are pitch limits first, then yaw limits, in degrees.
std::shared_ptr<CameraControlConstrain> Constrain(float minX, float maxX, float minY, float maxY) {
    auto c = std::make_shared<CameraControlConstrain>();
    c->eulerMinX = minX;
    c->eulerMaxX = maxX;
    c->eulerMinY = minY;
    c->eulerMaxY = maxY;
    return c;
}

class CameraControllerTest : public TarnTest::CameraRigFixture {};

TEST_F(CameraControllerTest, DemoSettingsAndCreationState) {
    const ControllerSetting& s = setting();
    EXPECT_FLOAT_EQ(60, s.MaxFOV);
    EXPECT_FLOAT_EQ(0.8f, s.PuzzleShowDuration.x);
    ASSERT_TRUE(s.defaultConstrain);
    EXPECT_FLOAT_EQ(-60, s.defaultConstrain->eulerMinX);
    ASSERT_TRUE(s.DefaultWalkPattern);
    EXPECT_EQ(5u, s.DefaultWalkPattern->Samples.size());
    EXPECT_EQ("SFX/Common/Walk", s.WalkSound);

    // View and rotation are set before AddController because the controller takes its starting
    // targets from the camera as it finds it.
    camera->SetFieldOfView(45);
    cameraObject->transform()->SetEulerAngles({10, 20, 0});
    AddController();
    EXPECT_FLOAT_EQ(45, controller->targetingFov());
    EXPECT_TRUE(Quaternion::Angle(controller->targetRotation(), Quaternion::Euler(10, 20, 0)) < 0.01f);
    EXPECT_FALSE(controller->IsPhysicalCamera());
    EXPECT_EQ(&controller->FocusHandler().controller()->FocusHandler(), &controller->FocusHandler());
    EXPECT_FLOAT_EQ(10, controller->kSlerpRatio());
}

TEST_F(CameraControllerTest, DragWinsOverGyroscopeWhichFollowsNextFrame) {
    AddController();
    ZoomProbe probe;
    Drag(30, 0);
    // Both inputs arrive before the same frame. The drag is applied first, giving a target of 30,
    // and the motion is held for the next frame, giving 30 + 20 = 50.
    Motion(0, 20);
    Tick();
    // The drag turns the camera at once; the gyroscope waits.
    EXPECT_NEAR(0, AngleGap(30, Euler().y), 0.01f);
    EXPECT_NEAR(0, AngleGap(30, controller->targetRotation().eulerAngles().y), 0.01f);
    EXPECT_EQ(1, probe.drags);

    Tick();
    // Next frame: the gyroscope moves the target by 20 and the camera eases a share of the way.
    EXPECT_NEAR(0, AngleGap(50, controller->targetRotation().eulerAngles().y), 0.01f);
    const float yaw = Euler().y;
    // The bounds ask for a partial step: past 30 but short of 50, so neither a standstill nor a
    // jump to the target passes.
    EXPECT_GT(yaw, 30.5f);
    EXPECT_LT(yaw, 49.0f);
    // Two seconds of frames are enough for the easing to arrive.
    Frames(120);
    EXPECT_NEAR(0, AngleGap(50, Euler().y), 0.05f);
    EXPECT_NEAR(0, Euler().z, 0.01f);
}

TEST_F(CameraControllerTest, StickTurnsEveryFrameUntilReplacedAndDragWinsOverIt) {
    AddController();
    // One event is enough: the stick value stays in force, so three frames turn the camera by 3 *
    // 2 = 6 degrees.
    DomainEvents::Raise(Tarn::Inputs::InputRightStickEvent{Engine::Vector2(2, 0)});
    Frames(3);
    EXPECT_NEAR(0, AngleGap(6, Euler().y), 0.01f);
    Drag(-10, 0);
    Tick();
    // The drag gives 6 - 10 = -4. With the stick's 2 degrees added in the same frame it would be
    // -2.
    EXPECT_NEAR(0, AngleGap(-4, Euler().y), 0.01f);
    // The held value has to be replaced by zero to stop the turning; without this event two more
    // frames would bring the yaw back to 0.
    DomainEvents::Raise(Tarn::Inputs::InputRightStickEvent{Engine::Vector2(0, 0)});
    Frames(2);
    EXPECT_NEAR(0, AngleGap(-4, Euler().y), 0.01f);
}

TEST_F(CameraControllerTest, LimitCameraAngleTable) {
    AddController();
    controller->SetControlConstrainOverride(Constrain(-30, 30, 0, 90));
    struct Row {
        Vector3 in;
        Vector3 out;
    };
    // Pitch is read as a signed angle before clamping: 300 becomes -60 and stops at -30. Yaw is
    // clamped as it stands, so 359 ends at 90, where -1 would have ended at 0.
    const Row rows[] = {
        {{45, 10, 0}, {30, 10, 0}},    // too far down
        {{330, 10, 0}, {-30, 10, 0}},  // 330 is -30: at the limit, kept
        {{300, 10, 0}, {-30, 10, 0}},  // too far up
        {{15, 180, 7}, {15, 90, 0}},   // yaw clamped, roll dropped
        {{0, 359, 0}, {0, 90, 0}},     // yaw is not wrapped
    };
    for (const Row& r : rows) {
        const Vector3 got = controller->LimitCameraAngle(r.in);
        EXPECT_FLOAT_EQ(r.out.x, got.x) << r.in.x << "," << r.in.y;
        EXPECT_FLOAT_EQ(r.out.y, got.y) << r.in.x << "," << r.in.y;
        EXPECT_FLOAT_EQ(0, got.z);
    }

    // Through a drag: a pitch of 45 stops at 30. Without the override the settings' limit holds.
    Drag(0, 45);
    Tick();
    EXPECT_NEAR(30, Euler().x, 0.01f);
    // Null removes the override and brings back the limits from the settings. The next drag asks
    // for 30 + 45 = 75 and stops at 60.
    controller->SetControlConstrainOverride(nullptr);
    Drag(0, 45);
    Tick();
    EXPECT_NEAR(60, Euler().x, 0.01f);
}

TEST_F(CameraControllerTest, PinchEasesFieldOfViewWithinRange) {
    AddController();
    ZoomProbe probe;
    // Sets target and camera together, so the easing further down starts from a known 30.
    controller->SetFov(30);
    Pinch(5);  // spreading further at the narrowest view
    EXPECT_FLOAT_EQ(30, controller->targetingFov());
    // A negative pinch widens the view by one degree a unit: 30 + 10 = 40. The next one asks for
    // 140 and is held at 60.
    Pinch(-10);
    EXPECT_FLOAT_EQ(40, controller->targetingFov());
    Pinch(-100);
    EXPECT_FLOAT_EQ(60, controller->targetingFov());

    Tick();
    // One step of 5 x dt of the way from 30 to 60, reported as the gap before the step.
    EXPECT_NEAR(30 + 30 * 5.0f / 60, camera->fieldOfView(), 1e-3f);
    ASSERT_EQ(1u, probe.deltas.size());
    EXPECT_NEAR(30, probe.deltas[0], 1e-3f);
    Frames(300);
    // The last gap is compared with 0 as well, so the camera has to land on 60 and not merely come
    // close.
    EXPECT_FLOAT_EQ(60, camera->fieldOfView());
    EXPECT_FLOAT_EQ(0, probe.deltas.back());  // raised every frame, also at rest
}

TEST_F(CameraControllerTest, ZoomTweenBlocksPinchesAndZoomSteps) {
    AddController();
    ZoomProbe probe;
    Engine::Tween zoom = controller->DoZoom(40, 1, Engine::Ease::Linear);
    EXPECT_TRUE(controller->IsZoomAnimating());
    // The target jumps to the tween's end value at once, while the camera is still at the start. A
    // pinch let through here would have made it 50.
    EXPECT_FLOAT_EQ(40, controller->targetingFov());
    Pinch(-10);
    EXPECT_FLOAT_EQ(40, controller->targetingFov());
    Frames(31);
    EXPECT_TRUE(probe.deltas.empty());
    // A linear run from 60 to 40 in one second stands at about 49.7 after 31 frames.
    EXPECT_NEAR(50, camera->fieldOfView(), 0.5f);
    // Killing the tween halfway must also lift the block on pinches, or the zoom would stay shut
    // out for good.
    zoom.Kill();
    EXPECT_FALSE(controller->IsZoomAnimating());
    Tick();
    EXPECT_EQ(1u, probe.deltas.size());
    Pinch(-10);
    // The kill leaves the target at 40, so the pinch gives 50. Counted from the camera's own view
    // of about 50 it would have been 60.
    EXPECT_FLOAT_EQ(50, controller->targetingFov());
}

TEST_F(CameraControllerTest, ResetFieldOfViewAnimatedAndAtOnce) {
    AddController();
    controller->SetFov(35);
    // No frame has run yet: SetFov changes the camera itself and keeps the focal length target in
    // step with the angle.
    EXPECT_FLOAT_EQ(35, camera->fieldOfView());
    EXPECT_NEAR(Engine::Camera::FieldOfViewToFocalLength(35, camera->sensorSize().y),
                controller->targetingFocalLen(), 1e-3f);
    Engine::Task<void> reset = controller->ResetFOV_Anim();
    // The animation is still going after 20 frames (0.33 s) and is over by 35 (0.58 s).
    Frames(20);
    EXPECT_FALSE(reset.IsCompleted());
    Frames(15);
    EXPECT_TRUE(reset.IsCompleted());
    EXPECT_FLOAT_EQ(60, camera->fieldOfView());
    EXPECT_FALSE(controller->IsZoomAnimating());

    controller->SetFov(35);
    cameraObject->transform()->SetPosition({1, 2, 3});
    // Unlike the animated reset, these two take effect within the call, with no frame in between.
    controller->ResetFOV();
    controller->ResetPos();
    EXPECT_FLOAT_EQ(60, camera->fieldOfView());
    EXPECT_EQ(Vector3(0, 0, 0), cameraObject->transform()->position());
}

TEST_F(CameraControllerTest, DefaultWalkingZoomRestoresRotationAndMaxFov) {
    cameraObject->transform()->SetEulerAngles({5, 40, 0});
    AddController();
    // Taken as the local rotation, the same value the walk sways and has to restore.
    const Quaternion before = cameraObject->transform()->localRotation();
    Engine::Task<void> walk = controller->PlayDefaultWalkingZoom();
    EXPECT_TRUE(controller->IsZoomAnimating());
    float narrowest = 60;
    bool turned = false;
    // The frame limit makes a walk that never ends fail the test instead of hanging it.
    for (int i = 0; i < 100 && !walk.IsCompleted(); ++i) {
        Pinch(-20);  // ignored while walking
        Tick();
        narrowest = std::min(narrowest, camera->fieldOfView());
        // The sway is small, so 0.2 degrees at some point is enough to show that the samples were
        // played.
        turned = turned || Quaternion::Angle(before, cameraObject->transform()->localRotation()) > 0.2f;
    }
    Tick();
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_NEAR(50, narrowest, 0.5f);
    EXPECT_TRUE(turned);
    EXPECT_FLOAT_EQ(60, camera->fieldOfView());
    EXPECT_EQ(before, cameraObject->transform()->localRotation());
    EXPECT_FALSE(controller->IsZoomAnimating());
}

TEST_F(CameraControllerTest, WalkPatternWithoutSamplesOrKeysEndsAtOnce) {
    AddController();
    // Each pattern lacks one of the two things a walk needs: this one has a zoom curve but no
    // samples, the next has a sample but no curve keys, and the third is a null pointer.
    auto noSamples = std::make_shared<WalkPatternSaveFile>();
    noSamples->ZoomFOVCurve.AddKey(0, 60);
    noSamples->ZoomFOVCurve.AddKey(1, 50);
    auto noKeys = std::make_shared<WalkPatternSaveFile>();
    noKeys->Samples.push_back({0, Quaternion::identity()});
    for (const auto& pattern : {noSamples, noKeys, std::shared_ptr<WalkPatternSaveFile>()}) {
        // A new capture for each pattern, so a warning from one cannot stand in for a missing
        // warning from the next.
        Engine::LogCapture logs;
        Engine::Task<void> walk = controller->PlayWalkingZoom(pattern);
        EXPECT_TRUE(walk.IsCompleted());
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "walk pattern"));
        // If the flag stayed set after the early exit, pinches would be ignored from then on.
        EXPECT_FALSE(controller->IsZoomAnimating());
    }
}

TEST(WalkPatternHelperTest, BinarySearchSample) {
    std::vector<WalkPatternSaveFile::Sample> samples = {{0, {}}, {1, {}}, {2, {}}};
    // A time halfway between samples does not settle on one side: 0.5 gives index 0 but 1.5 gives
    // 2, so a caller must not assume that the sample lies before t. Times outside the range stay
    // at the ends: -1 gives 0 and 9 gives 2.
    const std::pair<float, int> rows[] = {{0, 0}, {1, 1}, {2, 2}, {1.5f, 2}, {0.5f, 0}, {-1, 0}, {9, 2}};
    for (auto [t, index] : rows) EXPECT_EQ(index, WalkPatternHelper::BinarySearchSample(samples, t)) << t;
    // An empty list gives -1, which must be checked before it is used as an index.
    EXPECT_EQ(-1, WalkPatternHelper::BinarySearchSample({}, 0.5f));
    EXPECT_EQ(0, WalkPatternSaveFile::Sample::Compare(samples[1], samples[1]));
    EXPECT_LT(WalkPatternSaveFile::Sample::Compare(samples[0], samples[2]), 0);
}

TEST(WalkPatternSaveFileTest, AuthoringTools) {
    WalkPatternSaveFile pattern;
    pattern.Samples = {
        {0, Quaternion::Euler(0, 10, 0)}, {0.5f, Quaternion::Euler(0, 20, 0)}, {1, {}}, {1.5f, {}}, {2, {}}};
    pattern.ZoomFOVCurve.AddKey(0, 60);
    pattern.ZoomFOVCurve.AddKey(1.2f, 60);
    // Turns the samples so that the first becomes identity and the others are relative to it: yaw
    // 20 against a first yaw of 10 leaves 10.
    pattern.AlignOrientation();
    EXPECT_EQ(Quaternion::identity(), pattern.Samples[0].Orientation);
    EXPECT_NEAR(10, pattern.Samples[1].Orientation.eulerAngles().y, 0.01f);
    pattern.CutRedundantSamples();
    // The curve ends at 1.2. The sample at 1.5 is kept so that 1.2 still lies between two samples,
    // and the one at 2 goes, leaving 0, 0.5, 1 and 1.5.
    EXPECT_EQ(4u, pattern.Samples.size());
}

TEST_F(CameraControllerTest, PhysicalCameraClampsFocalLengthAndCastsFocusAtIntervals) {
    // The physical camera parts are in place before AddController, and the controller then reports
    // a physical camera.
    cameraObject->AddComponent<TarnTest::PlainOpticalCamera>();
    auto* physical = cameraObject->AddComponent<PhysicalCameraControl>();
    physical->SetFocalLength(35);
    AddController();
    ASSERT_TRUE(controller->IsPhysicalCamera());
    EXPECT_EQ(physical, controller->PhysicalCamera());
    ZoomProbe probe;
    Pinch(100);
    // Spreading raises the focal length, which narrows the view. 35 + 100 is held at 55, and the
    // opposite pinch is held at 18.
    EXPECT_FLOAT_EQ(55, controller->targetingFocalLen());
    Pinch(-100);
    EXPECT_FLOAT_EQ(18, controller->targetingFocalLen());
    Tick();
    // The easing is the same as for the angle: the gap is 35 - 18 = 17, so one frame moves 17 * 5
    // / 60 and ends near 33.58.
    EXPECT_NEAR(35 - 17 * 5.0f / 60, physical->FocalLength(), 1e-3f);
    ASSERT_FALSE(probe.focalLengths.empty());
    EXPECT_FLOAT_EQ(physical->FocalLength(), probe.focalLengths.back());

    auto* box = Engine::GameObject::Create("Box");
    box->transform()->SetPosition({0, 0, 5});
    box->AddComponent<Engine::BoxCollider>();
    // The first cast comes once FocusChangeDelay (1 s) has passed since the controller began.
    while (Engine::Time::time() < 0.9f) Tick(0.1f);
    EXPECT_EQ(nullptr, physical->FocusObject());
    // Two steps and not one, since adding up 0.1 as a float can fall just short of the full
    // second.
    Tick(0.1f);
    Tick(0.1f);
    EXPECT_EQ(box->transform(), physical->FocusObject());

    // A drag puts the next cast off by a full interval.
    box->transform()->SetPosition({0, 0, -5});
    // The box is now behind the camera, so the next cast finds nothing. The old focus object
    // remains until that cast, which is how the test can tell when it happens.
    Drag(0.5f, 0);
    const float dragTime = Engine::Time::time();
    while (Engine::Time::time() - dragTime < 0.85f) Tick(0.1f);
    EXPECT_EQ(box->transform(), physical->FocusObject());
    Tick(0.1f);
    Tick(0.1f);
    // A cast that hits nothing clears the focus object and does not keep the last one.
    EXPECT_EQ(nullptr, physical->FocusObject());
}

TEST_F(CameraControllerTest, DisabledControllerKeepsLastInputForItsFirstEnabledFrame) {
    AddController();
    // Disabling stops the per-frame work but not the listening: the drag raised below is stored,
    // and no frame applies it yet.
    controller->SetEnabled(false);
    Drag(25, 0);
    Pinch(-10);
    Frames(2);
    EXPECT_NEAR(0, AngleGap(0, Euler().y), 0.01f);
    EXPECT_FLOAT_EQ(60, camera->fieldOfView());
    controller->SetEnabled(true);
    // The stored drag is applied in full on the first enabled frame, turning the camera from 0 to
    // 25. Code that disables the controller for a while has to expect this turn.
    Tick();
    EXPECT_NEAR(0, AngleGap(25, Euler().y), 0.01f);
}

}  // namespace
