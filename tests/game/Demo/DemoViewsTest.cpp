// The demo pack's views as the _Main scene starts them: their set-up, the panorama camera under
// control, the Hall in the sky and the keyed fade into the close-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnapList.h"
#include "engine/ui/Text.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"
#include "game/Photography/PhysicalCamera/ShutterChangeTrigger.h"
#include "game/Settings/SettingManager.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/View/CameraManager.h"
#include "game/View/ViewCamera.h"
#include "game/View/ViewManager.h"
#include "game/View/VirtualCameraHandler.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn;

class DemoViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        // Main's start-up opens the save store.
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        auto* settings = Settings::SettingManager::I();
        settings->SetCurrent(Branchs::Branch::Production);
        settings->LoadBranchInfo(Branchs::Branch::Production, true);
        Engine::SceneManager::LoadScene("_Main");
        views = ViewManager::I();
        ASSERT_NE(nullptr, views);
        views->Init(std::make_shared<TransitionHandler>());
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::ContentPack::Unmount();
    }

    TarnTest::TempFolder data;
    ViewManager* views = nullptr;
};

TEST_F(DemoViewsTest, MainStartsOnThePanoramaUnderCameraControlWithAnEmptySky) {
    std::vector<std::string> general, overlays;
    for (const auto& v : views->m_viewSetup->generalViews()) general.push_back(v->ToString());
    for (const auto& v : views->m_viewSetup->overlayViews()) overlays.push_back(v->ToString());
    EXPECT_EQ(general, (std::vector<std::string>{"Panorama", "Closeup", "Cinema", "Puzzle", "Photography"}));
    EXPECT_EQ(overlays, (std::vector<std::string>{"UI", "PuzzlePopup"}));

    View* panorama = views->activeView();
    ASSERT_NE(nullptr, panorama);
    EXPECT_EQ(views->Default.get(), panorama);
    EXPECT_TRUE(panorama->supportCameraController);
    EXPECT_NE(nullptr, views->camManager()->activeController());
    ASSERT_EQ(1u, panorama->viewAudioProfile.mixerOverrides.size());
    EXPECT_EQ("MusicPanoramaCh1", panorama->viewAudioProfile.mixerOverrides[0].overrideMixerGroup);
    // The UI overlay's camera rides on the panorama camera.
    Engine::Camera* camera = panorama->camera();
    ASSERT_NE(nullptr, camera);
    EXPECT_EQ(1u, camera->cameraStack().size());
    // The sky is the room's: each panorama scene brings its own picture, _Main none.
    EXPECT_EQ(nullptr, Engine::RenderSettings::skybox());
}

TEST_F(DemoViewsTest, PanoramaFadesIntoTheCloseupWhoseCameraTakesTheMainLayer) {
    View* closeup = views->m_viewSetup->Find("Closeup").get();
    ASSERT_NE(nullptr, closeup);
    std::string key = views->transitionKeyHandler()->defaultTransitionKey();
    EXPECT_EQ("Transition/Common/Default", key);
    views->transitionKeyHandler()->TraceViewTransition(views->activeView(), closeup, key);
    EXPECT_EQ("Transition/Common/Fade", key);
    Engine::LogCapture log;
    auto task = views->TransitionTo(closeup);
    EXPECT_TRUE(log.Contains("[View] Panorama -> Closeup with Transition/Common/Fade"));
    Engine::World::Get().RunFrames(20);
    EXPECT_FALSE(task.IsCompleted());  // a half-second fade
    Engine::World::Get().RunFrames(20);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(nullptr, views->camManager()->activeController());

    ViewCamera* cam = closeup->currentViewCamera();
    auto* vcam = Engine::GameObject::Create("Vcam")->AddComponent<Engine::VirtualCamera>();
    views->virtualCameraHandler()->SetMain(closeup, cam, vcam);
    EXPECT_EQ(1048577, cam->Camera()->cullingMask());  // base bit 0 and main 20
    EXPECT_EQ(20, vcam->gameObject()->layer());
}

}  // namespace

namespace {

using namespace Tarn;

// The photography view's camera as content makes it: a 36 x 24 mm physical camera under the
// physical camera control (no exposure lock, no dolly zoom), the judge and the three dials drawn
// with their values, each starting on the optical record's start, away from the window's shot
// (ISO 200, 1/200 s, f/16) so that the player has to set them.
TEST_F(DemoViewsTest, ThePhotographyCameraCarriesItsControlJudgeAndDials) {
    using namespace PhotographySystem;
    View* photography = views->m_viewSetup->Find("Photography").get();
    ASSERT_NE(nullptr, photography);
    EXPECT_TRUE(photography->supportCameraController);
    Engine::LogCapture log;
    photography->SetVisible(true);
    Engine::World::Get().Tick(1.0f / 60);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u) << testing::PrintToString(log.Messages());

    Engine::Camera* camera = photography->camera();
    ASSERT_NE(nullptr, camera);
    EXPECT_TRUE(camera->usePhysicalProperties());
    EXPECT_EQ(camera->sensorSize(), Engine::Vector2(36, 24));
    auto* control = camera->GetComponent<PhysicalCameraControl::PhysicalCameraControl>();
    ASSERT_NE(nullptr, control);
    EXPECT_FALSE(control->IsLockExposure());
    EXPECT_EQ(800, control->ISO());
    EXPECT_FLOAT_EQ(0.001f, control->ShutterSpeed());
    EXPECT_FLOAT_EQ(5.6f, control->FStop());
    EXPECT_FALSE(control->IsUsingDollyZoom());
    auto* fsm = camera->gameObject()->GetComponentInChildren<PhotographyDetectFSM>(true);
    ASSERT_NE(nullptr, fsm);
    ASSERT_NE(nullptr, fsm->graph);
    EXPECT_NE(nullptr, fsm->graph->FindVariable(fsm->bbContextName));

    struct Dial {
        const char* name;
        int items;
        std::string first, last, start;
        std::string startLabel;
    } dials[] = {{"ISODial", 5, "ISO100", "ISO1600", "ISO800", "800"},
                 {"ShutterDial", 7, "1_1000s", "1_30s", "1_1000s", "1/1000"},
                 {"FStopDial", 7, "F2.8", "F22", "F5.6", "f/5.6"}};
    for (const Dial& d : dials) {
        Engine::Transform* t = camera->transform()->Find(std::string("Dials/") + d.name);
        ASSERT_NE(nullptr, t) << d.name;
        auto* list = t->gameObject()->GetComponent<Engine::ScrollSnapList>();
        ASSERT_NE(nullptr, list) << d.name;
        ASSERT_EQ(list->itemCount(), d.items) << d.name;
        EXPECT_EQ(list->GetItem(0)->gameObject()->name(), d.first);
        EXPECT_EQ(list->GetItem(d.items - 1)->gameObject()->name(), d.last);
        Engine::RectTransform* start = list->GetItem(list->selectedIndex());
        EXPECT_EQ(start->gameObject()->name(), d.start);
        auto* label = start->gameObject()->GetComponent<Engine::Text>();
        ASSERT_NE(nullptr, label) << d.name;
        EXPECT_EQ(label->text(), d.startLabel);
        // Drawn on a canvas of its own, with a backing the drag and the wheel reach.
        EXPECT_NE(nullptr, t->GetComponentInParent<Engine::Canvas>()) << d.name;
        auto* backing = t->gameObject()->GetComponent<Engine::Image>();
        ASSERT_NE(nullptr, backing) << d.name;
        EXPECT_TRUE(backing->raycastTarget()) << d.name;
    }
    auto* shutter = camera->transform()->Find("Dials/ShutterDial/Content/1_200s");
    ASSERT_NE(nullptr, shutter);
    EXPECT_FLOAT_EQ(
        shutter->gameObject()->GetComponent<PhysicalCamera::ShutterChangeTrigger>()->targetShutterSpeed,
        0.005f);
}

}  // namespace
