/*
 * Opens the Hall and then the Study from the demo pack, without the main scene, and checks what
 * each room brings with it. A handler registered before the first switch catches the exposure the
 * scene announces, and a small sampler reads the sky picture of whichever room is open. The rooms
 * are visited in one test because the second switch must also clear away what the first one
 * loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "game/CloseUp/Closeup.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Photography/PhysicalCamera/SceneExposureOverrideEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;

namespace {

TEST(DemoPanoramaTest, TheHallAndTheStudyLoadFromThePack) {
    Engine::LogCapture log;
    ASSERT_NE(FlowTest::LoadDemo(), nullptr);
    Engine::SceneManager::RegisterScene("_Main", [](Engine::Scene) {});  // the panoramas alone
    // Starts at a value the Hall does not send, so 0.5 further down proves that the handler ran.
    float exposure = -1;
    static const char kKey = 0;
    using PhotographySystem::PhysicalCamera::SceneExposureOverrideEvent;
    using Utilities::DomainEvents;
    // Registered ahead of the switch, since the event is raised while the room opens. The handler
    // writes to a local through a reference, so the event must not be raised after this body ends.
    DomainEvents::Register<SceneExposureOverrideEvent>(
        DomainEvents::Handler<SceneExposureOverrideEvent>::Make(
            &kKey, [&exposure](const SceneExposureOverrideEvent& e) { exposure = e.param->baseExposure; }));

    auto* panoramas = Panoramas::PanoramaManager::I();
    Engine::Task<void> hall = panoramas->SwitchPanorama("Panorama/Ch1/Hall", 0);
    Engine::World::Get().RunFrames(2);
    ASSERT_TRUE(hall.IsCompleted());
    hall.GetResult();
    Panoramas::PanoramaScene* scene = panoramas->CurrentScene();
    ASSERT_NE(nullptr, scene);
    // Each room's scene puts its own picture in the sky: straight to the left at the horizon the
    // Hall's wall is brown wood, the Study's green.
    auto leftOfStart = []() -> Engine::Color {
        // A quarter of the width is a quarter turn left of the picture's middle, and half the
        // height is the horizon: in a 4096 x 2048 picture, pixel (1024, 1024). With no sky, or a
        // main texture that is not a Texture2D, the clear colour is returned and no null pointer
        // is read.
        const auto& sky = Engine::RenderSettings::skybox();
        auto* picture = sky ? dynamic_cast<Engine::Texture2D*>(sky->mainTexture().get()) : nullptr;
        return picture ? picture->GetPixel(picture->width() / 4, picture->height() / 2)
                       : Engine::Color::clear();
    };
    const Engine::Color hallWall = leftOfStart();
    // Only the order of the two channels is compared, so the pictures can be retouched as long as
    // brown keeps more red and green more green.
    EXPECT_GT(hallWall.r, hallWall.g);
    // The Hall greets once, after the arrival cinema that opens the chapter has played, and says
    // nothing later, so the letter's talk runs uncut.
    ASSERT_EQ(1u, scene->m_onFadeIn.size());
    ASSERT_NE(nullptr, scene->m_onFadeIn[0].Event);
    EXPECT_EQ(Common::ActionType::OS_Lower, scene->m_onFadeIn[0].Event->Type);
    EXPECT_FLOAT_EQ(10.5f, scene->m_onFadeIn[0].Delay);
    EXPECT_FLOAT_EQ(0.5f, exposure);

    Engine::GameObject* deskObject = Engine::GameObject::Find("Desk");
    ASSERT_NE(nullptr, deskObject);
    auto* desk = deskObject->GetComponent<CloseUp::Closeup>();
    ASSERT_NE(nullptr, desk);
    EXPECT_EQ("CloseUp/Ch1/Desk", desk->key);
    EXPECT_NE(nullptr, desk->virtualCamera());
    EXPECT_NE(nullptr, desk->data.collider.get());
    EXPECT_NE(nullptr, desk->data.focusObject.get());
    EXPECT_EQ(UI::CursorTarget::Closeup_Check, desk->GetCursorTarget(nullptr));

    Engine::Task<void> study = panoramas->SwitchPanorama("Panorama/Ch1/Study", 0);
    Engine::World::Get().RunFrames(2);
    ASSERT_TRUE(study.IsCompleted());
    study.GetResult();
    // The pointer taken earlier was the Hall's, so the current scene is asked for afresh after the
    // switch.
    EXPECT_EQ("Panorama/Ch1/Study", panoramas->CurrentScene()->Scene);
    const Engine::Color studyWall = leftOfStart();
    EXPECT_GT(studyWall.g, studyWall.r);
    ASSERT_EQ(1u, panoramas->CurrentScene()->m_onFadeIn.size());
    EXPECT_FLOAT_EQ(2.0f, panoramas->CurrentScene()->m_onFadeIn[0].Delay);
    // The desk stood in the Hall and must have gone with it, or it could still be found from the
    // Study.
    EXPECT_EQ(nullptr, Engine::GameObject::Find("Desk"));
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error)) << (log.Messages().empty() ? "" : log.Messages().back());
}

}  // namespace
