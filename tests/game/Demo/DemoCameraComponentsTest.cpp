// The demo panoramas' camera components as the pack places them.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Controller/Camera/Scene/CameraConstrainOverrider.h"
#include "game/GameFlow/MainScene.h"
#include "game/Panoramas/PanoramaManager.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;

namespace {

TEST(DemoCameraComponentsTest, TheStudyNarrowsTheYawAndPanoramasOpenedAloneKeepTheirAuthoringCamera) {
    Engine::LogCapture log;
    ASSERT_NE(FlowTest::LoadDemo(), nullptr);
    // An empty builder stands behind the name, so the rooms open without any of the main scene's
    // objects.
    Engine::SceneManager::RegisterScene("_Main", [](Engine::Scene) {});
    auto* panoramas = Panoramas::PanoramaManager::I();
    // The Study has to come last: the yaw limit looked up after the loop belongs to the room that
    // is open then.
    for (const char* key : {"Panorama/Ch1/Hall", "Panorama/Ch1/Study"}) {
        Engine::Task<void> load = panoramas->SwitchPanorama(key, 0);
        // The switch advances with the world's frames, so they are run before the task is asked
        // for its result.
        Engine::World::Get().RunFrames(2);
        ASSERT_TRUE(load.IsCompleted()) << key;
        load.GetResult();
        // Opened without the main scene: the authoring camera stays (it leaves in normal play).
        ASSERT_FALSE(MainScene::IsRunningbyMain());
        EXPECT_NE(Engine::GameObject::Find("SceneEditCamera"), nullptr) << key;
    }
    Engine::GameObject* limit = Engine::GameObject::Find("StudyYawLimit");
    ASSERT_NE(limit, nullptr);
    auto* overrider = limit->GetComponent<Controllers::CameraConstrainOverrider>();
    ASSERT_NE(overrider, nullptr);
    ASSERT_NE(overrider->overrideTarget, nullptr);
    // Together the two bounds leave a yaw range of 350 - 230 = 120 degrees.
    EXPECT_FLOAT_EQ(overrider->overrideTarget->eulerMinY, 230);
    EXPECT_FLOAT_EQ(overrider->overrideTarget->eulerMaxY, 350);
    // The emptiness check guards back(), which is undefined on an empty vector.
    EXPECT_EQ(0u, log.Count(Engine::LogType::Error)) << (log.Messages().empty() ? "" : log.Messages().back());
}

}  // namespace
