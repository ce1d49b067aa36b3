// The camera mode's controls: the back target and gamepad mapping, the focal-length ruler and the
// zoom blur.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AdditionalCameraData.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TranslucentImage.h"
#include "game/Controller/Camera/DomainEvents/ZoomDeltaEvent.h"
#include "game/Input/DomainEvents/ZoomEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/UI/Photography/FocalLengthController.h"
#include "game/UI/Photography/PhotographyBlur.h"
#include "game/UI/Photography/PhotographyCamera.h"
#include "game/UI/Photography/PhotographySnapButton.h"
#include "game/UI/Photography/PhotographyUIController.h"
#include "game/UI/SwitchPhotoCollectionUIEvent.h"
#include "tests/game/UI/Ingame/HudFixture.h"

namespace {

using namespace Tarn;
using PhotographySystem::PhotographySnapController;
using Tarn::Utilities::DomainEvents;
using UI::Photography::PhotographyCamera;

// Fixture for the camera mode component. It records what the component raises on the domain event
// bus: zoom amounts in order in `zooms`, and the number of collection requests. The subscriptions
// are tied to `cameraMode`, since their lambdas write into this fixture.
class CameraModeTest : public HudTest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so this check
        // stops here before anything it failed to build is used.
        ASSERT_FALSE(HasFatalFailure());
        Engine::GameObject* go = Engine::GameObject::Create("PhotographyCamera");
        cameraMode = go->AddComponent<PhotographyCamera>();
        DomainEvents::RegisterAsObservable<Inputs::ZoomEvent>()
            .Subscribe([this](const Inputs::ZoomEvent& e) { zooms.push_back(e.ZoomDelta); })
            .AddTo(cameraMode);
        DomainEvents::RegisterAsObservable<SwitchPhotoCollectionUIEvent>()
            .Subscribe([this](const SwitchPhotoCollectionUIEvent&) { ++collectionRequests; })
            .AddTo(cameraMode);
    }
    // Starts the request, gives it one frame and reads its answer. The view change itself takes
    // longer, so callers tick on before they look at the active view.
    bool Back() {
        auto answer = cameraMode->ReqeustToBack();
        Tick();
        return answer.GetResult();
    }

    PhotographyCamera* cameraMode = nullptr;
    std::vector<float> zooms;
    int collectionRequests = 0;
};

// Back answers false both when it is refused and when it is accepted, because leaving goes through
// the icon and not the back stack. Only the active view after 80 ticks tells the two apart: still
// `photo` during a shot, `panorama` afterwards.
TEST_F(CameraModeTest, BackLeavesThroughTheIconOnlyWhenTheIconCanBeClickedAndNoShotRuns) {
    EXPECT_FALSE(cameraMode->CanBack()) << "the icon is hidden";
    ShowIcon();
    manager->TransitionTo(photo.get()).Forget();
    Tick(2);
    EXPECT_TRUE(cameraMode->CanBack());
    PhotographySnapController::SetSnapping(true);
    EXPECT_FALSE(cameraMode->CanBack());
    EXPECT_FALSE(Back());
    Tick(80);
    EXPECT_EQ(manager->activeView(), photo.get()) << "refused during a snapshot";
    // The flag is set through the class, not through a controller instance, so a test that raises
    // it also puts it back.
    PhotographySnapController::SetSnapping(false);
    EXPECT_FALSE(Back()) << "the back stack never pops the view itself";
    Tick(80);
    EXPECT_EQ(manager->activeView(), panorama.get()) << "the camera icon left camera mode";
}

TEST_F(CameraModeTest, TriggersZoomPastTheDeadZone) {
    Engine::LogCapture log;
    Tick();
    // Read after a tick, so that the expected step uses the same frame time as the trigger calls
    // below, which all run within that frame.
    float step = Inputs::InputManager::setting().gamepadZoomSpeed * Engine::Time::deltaTime();
    cameraMode->OnRightTrigger(0.1f);
    cameraMode->OnLeftTrigger(0.1f);
    // A pull of 0.1 lies inside the dead zone and raises no event, not even one with a zero
    // amount. A pull of 0.5 gives half a step, positive for the right trigger and negative for the
    // left.
    EXPECT_TRUE(zooms.empty());
    cameraMode->OnRightTrigger(0.5f);
    cameraMode->OnLeftTrigger(0.5f);
    ASSERT_EQ(zooms.size(), 2u);
    EXPECT_FLOAT_EQ(zooms[0], step * 0.5f);
    EXPECT_FLOAT_EQ(zooms[1], -step * 0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Left Trigger 0.5"));
}

// The shoulder button reaches the shutter through a chain: camera mode to snap controller, to HUD,
// to snap button. The test listens on the button's own subjects, so it shows what gets through the
// chain.
TEST_F(CameraModeTest, TheShoulderShutterIsHeldBackDuringAShotOrAnIconFade) {
    auto* snap = Engine::GameObject::Create("Snap")->AddComponent<PhotographySnapController>();
    auto* shutter =
        Engine::GameObject::Create("Shutter")->AddComponent<UI::Photography::PhotographySnapButton>();
    auto* hud = Engine::GameObject::Create("Hud")->AddComponent<UI::Photography::PhotographyUIController>();
    hud->snapButtonUI = shutter;
    snap->uiController = hud;
    cameraMode->photographySnap = snap;
    int presses = 0, releases = 0;
    shutter->rightButtonPressed.Subscribe([&](Engine::Rx::Unit) { ++presses; }).AddTo(shutter);
    shutter->rightButtonReleased.Subscribe([&](Engine::Rx::Unit) { ++releases; }).AddTo(shutter);
    cameraMode->OnRightButtonPress();
    cameraMode->OnRightButtonRelease();
    // Neither counter can go down, so a sum of zero proves that both the press and the release
    // were dropped.
    EXPECT_EQ(presses + releases, 0) << "the icon's first fade locks it";
    // Long enough for the icon's first fade to finish. From here on the snapshot flag is the only
    // thing that can hold the shutter back.
    Tick(80);
    PhotographySnapController::SetSnapping(true);
    cameraMode->OnRightButtonPress();
    cameraMode->OnRightButtonRelease();
    EXPECT_EQ(presses + releases, 0);
    PhotographySnapController::SetSnapping(false);
    cameraMode->OnRightButtonPress();
    cameraMode->OnRightButtonRelease();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

// West marks the mode as leaving, which blocks north. The same component serves the next visit, so
// switching its object off and on must clear that mark or the collection could not be opened
// again.
TEST_F(CameraModeTest, TheNorthButtonOpensTheCollectionAgainAfterLeavingAndReEntering) {
    ShowIcon();
    cameraMode->OnNorthButton();
    EXPECT_EQ(collectionRequests, 1);
    cameraMode->OnWestButton();
    ASSERT_TRUE(cameraMode->startLeavecamera());
    cameraMode->OnNorthButton();
    EXPECT_EQ(collectionRequests, 1) << "leaving: north does nothing";
    cameraMode->gameObject()->SetActive(false);
    cameraMode->gameObject()->SetActive(true);
    cameraMode->OnNorthButton();
    EXPECT_EQ(collectionRequests, 2) << "the next visit";
}

TEST_F(CameraModeTest, TheUICameraStaysFirstInTheBaseCameraStack) {
    Engine::GameObject* baseGo = Engine::GameObject::Create("Base");
    auto* base = baseGo->AddComponent<Engine::Camera>();
    auto* data = baseGo->AddComponent<Engine::AdditionalCameraData>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>();
    auto* ui = Engine::GameObject::Create("UICam")->AddComponent<Engine::Camera>();
    // Another camera is already in the stack, so the UI camera has to be put in front of it; with
    // an empty stack a plain append would pass as well.
    base->cameraStack().emplace_back(other);
    Engine::GameObject* go = Engine::GameObject::Create("Mode");
    // Kept inactive while the stack's owner and the UI camera are assigned, so both are in place
    // when the component wakes.
    go->SetActive(false);
    auto* mode = go->AddComponent<PhotographyCamera>();
    mode->additionalData = data;
    mode->uiCamera = ui;
    go->SetActive(true);
    Tick();
    ASSERT_EQ(base->cameraStack().size(), 2u);
    EXPECT_EQ(base->cameraStack()[0].get(), ui);
    EXPECT_EQ(ui->renderType(), Engine::CameraRenderType::Overlay) << "drawn only through the stack";
    // A second frame shows that the insertion is not repeated: the size stays at 2.
    Tick();
    EXPECT_EQ(base->cameraStack().size(), 2u) << "inserted once";
}

// Fixture for the focal-length ruler. Two marks at x = -100 and x = 100 bound the cursor, and
// listeners count the start and end of each focal change.
class RulerTest : public HudTest::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Engine::GameObject* go = Engine::GameObject::Create("Ruler");
        ruler = go->AddComponent<UI::Photography::FocalLengthController>();
        auto mark = [](float x) {
            Engine::GameObject* m = Engine::GameObject::Create("Mark");
            auto* rect = m->AddComponent<Engine::RectTransform>();
            rect->SetPosition({x, 5, 0});
            return rect;
        };
        ruler->m_lowestFocalUI = mark(-100);
        ruler->m_highestFocalUI = mark(100);
        ruler->m_cursor = mark(0);
        // Each callback is made with an address beside its lambda. Two separate static objects
        // give two different addresses, even though both hold 0.
        static const int kStart = 0, kEnd = 0;
        ruler->m_onStartFocalChanging.AddListener(Engine::Callback<>::Make(&kStart, [this] { ++starts; }));
        ruler->m_onEndFocalChanging.AddListener(Engine::Callback<>::Make(&kEnd, [this] { ++ends; }));
    }
    // The ruler is driven only by the event, as its value arrives in play, and never by a direct
    // call.
    static void Focal(float mm) {
        DomainEvents::Raise(PhotographySystem::PhysicalCamera::FocalLengthChangeEvent{mm});
    }
    float CursorX() const { return ruler->m_cursor->position().x; }

    UI::Photography::FocalLengthController* ruler = nullptr;
    int starts = 0, ends = 0;
};

TEST_F(RulerTest, TheCursorFollowsTheLensClampedToTheMarks) {
    struct Case {
        float mm, x;
    };
    // The lens range of 18 to 55 mm maps linearly onto the marks. 36.5 mm is (36.5 - 18) / 37 =
    // 0.5 of the way, so x = -100 + 0.5 * 200 = 0. 70 mm is beyond the range and stops at the
    // right mark.
    for (const Case& c : std::vector<Case>{{18, -100}, {55, 100}, {70, 100}, {36.5f, 0}}) {
        Focal(c.mm);
        EXPECT_NEAR(CursorX(), c.x, 0.01f) << c.mm << " mm";
    }
}

TEST_F(RulerTest, SmallStepsNeverStartAChangeAndTheEndFollowsTheLastStep) {
    Focal(18);
    Tick(20);
    // Setting the first focal length may count as a change of its own, so it is given time to end
    // and the counters are cleared before the real checks.
    starts = ends = 0;
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 0.01 mm add up to 0.1 mm, yet no start is raised: a slow drift does not add
        // up to a change.
        Focal(18 + 0.01f * static_cast<float>(i));
        Tick();
    }
    EXPECT_EQ(starts, 0);
    Focal(20);
    Tick(3);
    Focal(21);
    EXPECT_EQ(starts, 1) << "one change";
    // With 60 ticks to the second, 0.1 s is about 6 ticks. Eight have passed since the step to 20
    // mm but only five since the step to 21 mm, so no end yet proves that the later step restarted
    // the wait.
    Tick(5);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(ruler->isChanging());
    Tick(3);
    EXPECT_EQ(ends, 1) << "0.1 s after the last step";
    EXPECT_FALSE(ruler->isChanging());
}

TEST_F(RulerTest, TheBlurRisesWhileTheLensTravelsAndFallsAfter) {
    Engine::GameObject* go = Engine::GameObject::Create("Blur");
    auto* image = go->AddComponent<Engine::TranslucentImage>();
    auto* blur = go->AddComponent<UI::PhotographyBlur>();
    // Sixty ticks make one second, so a rise of 0.2 per second ends near 0.2.
    for (int i = 0; i < 60; ++i) {
        DomainEvents::Raise(Controllers::ZoomDeltaEvent{0.5f});
        Tick();
    }
    EXPECT_NEAR(blur->magnitude(), 0.2f, 0.01f) << "0.2 per second of travel";
    EXPECT_NEAR(image->color().a, blur->magnitude(), 1e-6f);
    for (int i = 0; i < 60; ++i) {
        // Events still arrive every frame, but a delta of 0.05 is too small to count as travel.
        // The blur falls for one second, from 0.2 to 0.1.
        DomainEvents::Raise(Controllers::ZoomDeltaEvent{0.05f});
        Tick();
    }
    EXPECT_NEAR(blur->magnitude(), 0.1f, 0.01f) << "a settled lens: falls 0.1 per second";
    // Two more seconds would take off 0.2 while only 0.1 is left, so the exact zero shows that the
    // fall stops there and does not go negative.
    Tick(120);
    EXPECT_EQ(blur->magnitude(), 0.0f);
    EXPECT_EQ(image->color().a, 0.0f);
}

}  // namespace
