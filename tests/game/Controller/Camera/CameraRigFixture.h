/*
 * Gives each camera test a freshly reset world and short helpers that act as the player. SetUp
 * mounts the content and builds the camera object but no controller, so a test can first change
 * setting() and then call AddController(). Drag, Motion and Pinch raise input events on the domain
 * event bus instead of calling the controller, and Tick or Frames then advance the world. Euler
 * reads the resulting rotation from the camera's transform, and AngleGap compares angles across
 * the 0/360 seam.
 */
#pragma once
// A panorama camera at the origin looking along +z, on a 1920 x 1080 screen, with the demo pack's
// settings; each test may change the controller settings through setting().
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace TarnTest {

class CameraRigFixture : public ::testing::Test {
protected:
    using CameraController = Tarn::Controllers::CameraController;
    using ControllerSetting = Tarn::Controllers::ControllerSetting;

    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Debug::SetEcho(getenv("TARN_ECHO") != nullptr);
        // The pack comes before the settings are first asked for below. A failed ASSERT here ends
        // SetUp, and gtest then skips the test body, so no test runs with a null camera.
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        Engine::Screen::SetResolution(1920, 1080);
        Tarn::UpdateManager::I();
        ASSERT_NE(nullptr, Tarn::Settings::SettingManager::I()->Game());
        cameraObject = Engine::GameObject::Create("PanoramaCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60);
    }

    void TearDown() override {
        // Objects go while their content is still mounted.
        Engine::World::Get().Reset();
        Engine::ContentPack::Unmount();
    }

    // The game settings' controller settings, free to change for the test.
    static ControllerSetting& setting() { return *Tarn::Settings::SettingManager::I()->Game()->Controller; }

    CameraController* AddController() {
        controller = cameraObject->AddComponent<CameraController>();
        return controller;
    }

    static void Tick(float dt = 1.0f / 60.0f) { Engine::World::Get().Tick(dt); }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Tick(dt);
    }

    static void Drag(float yaw, float pitch) {
        Tarn::Utilities::DomainEvents::Raise(Tarn::Inputs::InputDragEvent{Engine::Vector3(yaw, pitch, 0)});
    }
    // Pitch comes first here, while Drag puts yaw first; the two events order their vector's axes
    // differently.
    static void Motion(float pitch, float yaw) {
        Tarn::Utilities::DomainEvents::Raise(Tarn::Inputs::InputMotionEvent{Engine::Vector3(pitch, yaw, 0)});
    }
    static void Pinch(float delta) {
        Tarn::Utilities::DomainEvents::Raise(Tarn::Inputs::InputZoomEvent{delta});
    }

    Engine::Vector3 Euler() const { return cameraObject->transform()->eulerAngles(); }

    // A marker 5 units away at this yaw and pitch (degrees) from the origin.
    static Engine::GameObject* Marker(float yaw, float pitch = 0) {
        auto* go = Engine::GameObject::Create("Marker");
        // Rotation keeps the vector's length, so yaw 0 and pitch 0 give (0, 0, 5), straight ahead.
        go->transform()->SetPosition(Engine::Quaternion::Euler(pitch, yaw, 0) * Engine::Vector3(0, 0, 5));
        return go;
    }

    Engine::GameObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
};

// Angles compared on the circle, so 359.99 and 0 are close.
inline float AngleGap(float a, float b) {
    // The result lies in 0 to 180: 359.99 against 0 leaves 359.99, which becomes 0.01, and 725
    // against 5 leaves 0.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

}  // namespace TarnTest
