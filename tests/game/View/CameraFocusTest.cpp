// Focus turns of the panorama camera: the controller's focus handler, the view-level operations
// on active and hidden views, NP camera moves and the interactive points' DoFocus.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/tween/Tweens.h"
#include "game/Controller/Camera/Animations/CameraMove/NPCameraMove.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPLookAtPos.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

using Tarn::Controllers::CameraController;
using Tarn::Controllers::ControllerSetting;
using Tarn::Controllers::NPCameraMove;
namespace Focus = Tarn::ViewExtension_CameraFocus;

constexpr float kFrame = 1.0f / 60.0f;

// A camera template at the origin looking along +z, carrying a camera controller.
std::shared_ptr<Engine::Prefab> ControlledTemplate(const std::string& name) {
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": ")" + name + R"(",
        "components": [{"$type": "Camera"}, {"$type": "ViewCamera"},
                       {"$type": "CameraController"}]})"));
    return std::make_shared<Engine::Prefab>(tree, name);
}

float Gap(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

// "Panorama" (default, with camera control) and "Closeup" (without), the demo pack's settings.
class CameraFocusTest : public ViewFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_NE(nullptr, Settings::SettingManager::I()->Game());
        panorama = MakeView("Panorama", true);
        panorama->cameraPrefab = ControlledTemplate("PanoramaCam");
        panorama->supportCameraController = true;
        closeup = MakeView("Closeup");
        MakeManager({panorama, closeup});
        Tick();
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    static ControllerSetting& setting() { return *Settings::SettingManager::I()->Game()->Controller; }
    CameraController* controller() const { return manager->camManager()->activeController(); }
    Engine::Transform* cameraTransform() const { return panorama->currentViewCamera()->transform(); }

    // A point 5 units from the origin at this yaw and pitch.
    static Engine::Transform* Marker(float yaw, float pitch = 0, const std::string& name = "Marker") {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(Quaternion::Euler(pitch, yaw, 0) * Vector3(0, 0, 5));
        return go->transform();
    }
    static void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(std::lround(s / kFrame)); i < n; ++i)
            Engine::World::Get().Tick(kFrame);
    }

    std::shared_ptr<View> panorama;
    std::shared_ptr<View> closeup;
};

TEST_F(CameraFocusTest, CameraManagerGivesTheActiveViewsControllerAndResetsThroughIt) {
    ASSERT_NE(nullptr, controller());
    EXPECT_EQ(panorama->currentViewCamera()->Camera()->GetComponent<CameraController>(), controller());
    Engine::Camera* cam = panorama->camera();
    cam->SetFieldOfView(35);
    manager->camManager()->ResetFOV();
    EXPECT_FLOAT_EQ(setting().MaxFOV, cam->fieldOfView());

    manager->TransitionTo(closeup.get()).Forget();
    Tick(2);
    ASSERT_EQ(closeup.get(), manager->activeView());
    EXPECT_EQ(nullptr, manager->camManager()->activeController());
    // Without a controller the resets do nothing and the animated one is already done.
    manager->camManager()->ResetFOV();
    manager->camManager()->ResetPos();
    EXPECT_TRUE(manager->camManager()->ResetFOV_Anim().IsCompleted());
}

TEST_F(CameraFocusTest, FocusTimeFollowsTheAngleWithinTheSettingsClamp) {
    struct Case {
        float yaw;
        float speed;
        float seconds;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {80, 40, 2.0f},   // angle / speed
        {10, 40, 0.5f},   // never under MinFocusTime
        {80, 500, 0.5f},  // however fast
        {170, 5, 10.0f},  // never over MaxFocusTime
        {80, inf, 0.0f},  // at once, unclamped
    };
    for (const Case& c : cases) {
        cameraTransform()->SetRotation(Quaternion::identity());
        Engine::Tween t = controller()->FocusHandler().DoFocus(*Marker(c.yaw), c.speed, Engine::Ease::Linear);
        EXPECT_NEAR(c.seconds, t.Duration(), 1e-3f) << c.yaw << " at " << c.speed;
        t.Kill();
    }
}

TEST_F(CameraFocusTest, AFocusKilledHalfWayStillSettlesOnItsAngles) {
    Engine::Tween t = controller()->FocusHandler().DoFocus(*Marker(80), 40, Engine::Ease::Linear);
    Seconds(1.0f);
    EXPECT_TRUE(controller()->IsFocusing());
    const float halfWay = cameraTransform()->eulerAngles().y;
    EXPECT_GT(halfWay, 20);
    EXPECT_LT(halfWay, 60);
    t.Kill();
    EXPECT_FALSE(controller()->IsFocusing());
    Seconds(3.0f);  // the controller eases on towards the focus angles
    EXPECT_LT(Gap(80, cameraTransform()->eulerAngles().y), 0.5f);
}

TEST_F(CameraFocusTest, FocusWithTimeAtOnceOrClamped) {
    Engine::Tween now = controller()->FocusHandler().DoFocusWithTime(*Marker(90), 0, Engine::Ease::Linear);
    EXPECT_FLOAT_EQ(0, now.Duration());
    Tick();
    EXPECT_LT(Gap(90, cameraTransform()->eulerAngles().y), 0.1f);

    Engine::Tween slow = controller()->FocusHandler().DoFocusWithTime(*Marker(200), 20, Engine::Ease::Linear);
    EXPECT_FLOAT_EQ(setting().MaxFocusTime, slow.Duration());
    slow.Kill();
}

TEST_F(CameraFocusTest, ViewOperationsTurnTheActiveCameraAndOnlyStoreThePoseOfAHiddenView) {
    // The active view: a real turn.
    Engine::Tween turn = Focus::DoFocus(panorama.get(), Vector3(0, 45, 0), 0.5f, Engine::Ease::Linear);
    EXPECT_TRUE(turn.IsActive());
    Seconds(0.6f);
    EXPECT_LT(Gap(45, cameraTransform()->eulerAngles().y), 0.1f);

    Focus::ForceOrientation(panorama.get(), Quaternion::Euler(0, 120, 0));
    EXPECT_LT(Gap(120, cameraTransform()->eulerAngles().y), 0.01f);  // this frame

    // A hidden view keeps the pose for its next instance; the empty tween comes back.
    Engine::Tween stored = Focus::DoFocus(closeup.get(), Vector3(0, 200, 0), 1, Engine::Ease::Linear);
    EXPECT_FALSE(stored.IsActive());
    EXPECT_TRUE(closeup->belongCameras().empty());
    manager->TransitionTo(closeup.get()).Forget();
    Tick(2);
    EXPECT_LT(Gap(200, Yaw(closeup->currentViewCamera())), 0.01f);

    // Now active, the close-up has no camera control: every operation throws the one error.
    EXPECT_THROW(Focus::DoFocus(closeup.get(), Vector3(0, 10, 0), 1, Engine::Ease::Linear),
                 Engine::InvalidOperationException);
    EXPECT_THROW(Focus::DoFocusWithTime(closeup.get(), *Marker(10), 1, Engine::Ease::Linear),
                 Engine::InvalidOperationException);
}

TEST_F(CameraFocusTest, NPMoveTurnsAndZoomsWithItsEndPointAShareOfTheMoveTime) {
    // A 16 degree turn at 40 degrees per second: 0.4 s; the zoom takes PuzzleZoomMinTime.
    auto move = NPCameraMove::CreateFromClick(*Marker(16));
    ASSERT_TRUE(move);
    const float d = std::max(0.4f, setting().PuzzleZoomMinTime);
    EXPECT_NEAR(d * setting().PuzzleShowDuration.x, move->moveEndTime(), 1e-3f);
    EXPECT_NEAR(d, move->activeSequence().Duration(), 1e-3f);
    bool started = false, ended = false;
    move->OnMoveStart([&] { started = true; }).OnMoveEnd([&] { ended = true; });
    Engine::Task<void> untilEnd = move->UntilMoveEnd();
    Seconds(0.5f);
    EXPECT_TRUE(started);
    EXPECT_LT(Gap(16, cameraTransform()->eulerAngles().y), 0.5f);  // the turn is over
    EXPECT_FALSE(ended);
    EXPECT_FALSE(untilEnd.IsCompleted());
    Seconds(0.4f);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(untilEnd.IsCompleted());
    Seconds(0.2f);
    EXPECT_NEAR(setting().PuzzleZoomTargetFOV, panorama->camera()->fieldOfView(), 0.01f);
}

TEST_F(CameraFocusTest, AKilledNPMoveStillCompletesItsWaiters) {
    auto move = NPCameraMove::CreateFromClick(*Marker(60));
    ASSERT_TRUE(move);
    Engine::Task<void> untilEnd = move->UntilMoveEnd();
    Seconds(0.2f);
    ASSERT_FALSE(untilEnd.IsCompleted());
    Engine::Sequence(move->activeSequence()).Kill();
    EXPECT_TRUE(untilEnd.IsCompleted());
}

TEST_F(CameraFocusTest, PanoramaPuzzleMoveTurnsAtTheFocusSpeedAndZoomsOut) {
    auto* go = Engine::GameObject::Create("Puzzle");
    go->transform()->SetPosition(Quaternion::Euler(0, 80, 0) * Vector3(0, 0, 5));
    auto* np = go->AddComponent<NPOHandler>();
    np->SetKey("NPO/Ch1/Safe");
    panorama->camera()->SetFieldOfView(40);
    auto move = NPCameraMove::CreateFromClick_PanoramaPuzzle(*np);
    ASSERT_TRUE(move);
    // 80 degrees at FocusAngleSpeed (40): 2 s, not a division by zero.
    EXPECT_NEAR(80 / setting().FocusAngleSpeed, move->activeSequence().Duration(), 1e-3f);
    Seconds(2.1f);
    EXPECT_LT(Gap(80, cameraTransform()->eulerAngles().y), 0.5f);
    EXPECT_NEAR(setting().MaxFOV, panorama->camera()->fieldOfView(), 0.01f);
}

TEST_F(CameraFocusTest, NPManagerDoFocusByKey) {
    Panoramas::PanoramaManager::I();
    auto* go = Engine::GameObject::Create("Point");
    NPManager::I()->Init(nullptr);
    auto* np = go->AddComponent<NPOHandler>();
    np->SetKey("NPO/Ch1/Letter");
    np->RegisterAndUpdateDisplay();
    go->transform()->SetPosition(Quaternion::Euler(0, 80, 0) * Vector3(0, 0, 5));
    // The look-at child wins over the handler's own position.
    auto* lookAt = Engine::GameObject::Create("LookAt");
    lookAt->transform()->SetParent(go->transform());
    lookAt->AddComponent<NPLookAtPos>();
    lookAt->transform()->SetPosition(Quaternion::Euler(0, 40, 0) * Vector3(0, 0, 5));

    struct Case {
        bool isTween;
        float time;
        float duration;  // of the tween given back
    };
    const Case cases[] = {{true, -1, 1.0f}, {true, 3, 3.0f}, {false, 3, 0.0f}};
    for (const Case& c : cases) {
        Focus::ForceOrientation(panorama.get(), Quaternion::identity());
        int completed = 0;
        Engine::Tween t = NPManager::I()->DoFocus("NPO/Ch1/Letter", c.isTween, c.time, [&] { ++completed; });
        EXPECT_NEAR(c.duration, t.Duration(), 1e-3f) << c.isTween << " " << c.time;
        Seconds(c.duration + 0.1f);
        EXPECT_EQ(1, completed) << c.isTween << " " << c.time;
        EXPECT_LT(Gap(40, cameraTransform()->eulerAngles().y), 0.5f);
    }

    // An unknown key calls back at once.
    int completed = 0;
    EXPECT_FALSE(NPManager::I()->DoFocus("NPO/Ch1/Window", true, -1, [&] { ++completed; }).IsActive());
    EXPECT_EQ(1, completed);

    // The panorama not showing: the pose is kept and the caller goes on at once.
    manager->TransitionTo(closeup.get()).Forget();
    Tick(2);
    completed = 0;
    NPManager::I()->DoFocus("NPO/Ch1/Letter", true, -1, [&] { ++completed; });
    EXPECT_EQ(1, completed);
}

}  // namespace
}  // namespace ViewTest
