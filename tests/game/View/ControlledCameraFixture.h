#pragma once
// A visible panorama view whose camera carries a camera controller and an animator, over the demo
// pack's settings: for the scene components that work through the active camera controller.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/ContentPack.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/View/CameraManager.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {

class ControlledCameraFixture : public ViewFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_NE(nullptr, Settings::SettingManager::I()->Game());
        panorama = MakeView("Panorama", true);
        auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PanoramaCam",
            "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}, {"$type": "Animator"},
                           {"$type": "CameraController"}]})"));
        panorama->cameraPrefab = std::make_shared<Engine::Prefab>(tree, "PanoramaCam");
        panorama->supportCameraController = true;
        MakeManager({panorama});
        Tick();
        ASSERT_NE(nullptr, controller());
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    Controllers::CameraController* controller() const { return manager->camManager()->activeController(); }

    std::shared_ptr<View> panorama;
};

}  // namespace ViewTest
