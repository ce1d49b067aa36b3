// Which virtual camera a camera follows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "tests/FreshWorld.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Vector3;
using Engine::VirtualCamera;

class VirtualCameraTest : public TarnTest::FreshWorld {
protected:
    // The x position serves as an identity: a camera found at x = 20 was moved by the virtual
    // camera placed there.
    static VirtualCamera* Vcam(const char* name, int layer, float x) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(Vector3(x, 0, 0));
        return go->AddComponent<VirtualCamera>();
    }
    // The camera is left at the origin, so x = 0 after a tick means that its pose was kept.
    static Camera* Cam(int mask) {
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->SetCullingMask(mask);
        return cam;
    }
};

TEST_F(VirtualCameraTest, CameraFollowsTheHighestIncludedLayerAndKeepsItsPoseOtherwise) {
    VirtualCamera* low = Vcam("Low", 3, 3);
    VirtualCamera* high = Vcam("High", 20, 20);
    // On the highest layer of all, but no partial mask below includes it. It would win if the mask
    // were ignored.
    Vcam("Excluded", 21, 21);
    struct Case {
        int mask;
        VirtualCamera* driver;
        float x;
    };
    const Case cases[] = {
        {-1, nullptr, 0},                      // everything: not driven
        {1, nullptr, 0},                       // no virtual camera on layer 0
        {1 | (1 << 3), low, 3},                // one included layer
        {1 | (1 << 3) | (1 << 20), high, 20},  // the highest wins
    };
    for (const Case& c : cases) {
        Camera* cam = Cam(c.mask);
        // The choice can be asked for at once; the pose is applied only by the tick that follows.
        EXPECT_EQ(VirtualCamera::Driving(*cam), c.driver) << c.mask;
        world().Tick();
        EXPECT_FLOAT_EQ(cam->transform()->position().x, c.x) << c.mask;
    }
}

TEST_F(VirtualCameraTest, DisabledOnesAreSkippedAndTheLastEnabledWinsALayer) {
    VirtualCamera* first = Vcam("First", 20, 1);
    VirtualCamera* second = Vcam("Second", 20, 2);
    Camera* cam = Cam(1 << 20);
    EXPECT_EQ(VirtualCamera::Driving(*cam), second);
    second->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Driving(*cam), first);
    // Enabling it again puts it back in front of the first one on the same layer.
    second->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Driving(*cam), second);
    // Deactivating the whole object rules it out just as disabling the component does.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(VirtualCamera::Driving(*cam), first);
}

TEST_F(VirtualCameraTest, FieldOfViewOnlyWhenSet) {
    VirtualCamera* v = Vcam("V", 5, 0);
    Camera* cam = Cam(1 << 5);
    cam->SetFieldOfView(50);
    world().Tick();
    // The virtual camera's field of view has not been set, so the camera keeps its own 50 while
    // being followed.
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 50);
    v->fieldOfView = 30;
    world().Tick();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 30);
}

}  // namespace
