// Layer bindings of view cameras and virtual cameras.
#include <gtest/gtest.h>

#include "engine/render/VirtualCamera.h"
#include "game/View/VirtualCameraHandler.h"
#include "tests/game/View/ViewFixture.h"

namespace ViewTest {
namespace {

class VirtualCameraHandlerTest : public ViewFixture {
protected:
    // Built anew for each test. It works without a manager: the view makes its camera instances on
    // request.
    std::shared_ptr<View> closeup = MakeView("Closeup");

    VirtualCameraHandler Handler(int32_t baseMask) {
        auto settings = std::make_shared<VirtualCameraSettings>();
        // The values are the main layer, the sub layer and the base mask, in that order.
        settings->bindings = {{closeup, 20, 21, baseMask}};
        return VirtualCameraHandler({}, settings);
    }
    static Engine::VirtualCamera* MakeVcam(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::VirtualCamera>();
    }
};

TEST_F(VirtualCameraHandlerTest, MainAndSubPutTheCamerasOnComplementaryLayers) {
    struct Case {
        bool main;
        int32_t baseMask;
        int32_t mask;
        int layer;
        const char* suffix;
    };
    // The expected mask is the base mask plus the layer of the chosen role, without the layer of
    // the other. For main that is 1 + 2^20 = 1048577, for sub 1 + 2^21 = 2097153.
    const Case cases[] = {
        {true, 1, 1048577, 20, " Main"},
        {false, 1, 2097153, 21, " Sub"},
        {true, 1 | (1 << 21), 1048577, 20, " Main"},  // the sub layer is taken out of the base
    };
    for (const Case& c : cases) {
        VirtualCameraHandler handler = Handler(c.baseMask);
        ViewCamera* cam = closeup->nextViewCamera();
        // Read before the handler runs, because the suffix is appended to whatever name the camera
        // has at that moment.
        const std::string name = cam->gameObject()->name();
        Engine::VirtualCamera* vcam = MakeVcam("Vcam");
        if (c.main)
            handler.SetMain(closeup.get(), cam, vcam);
        else
            handler.SetSub(closeup.get(), cam, vcam);
        EXPECT_EQ(cam->Camera()->cullingMask(), c.mask);
        EXPECT_EQ(vcam->gameObject()->layer(), c.layer);
        EXPECT_EQ(cam->gameObject()->name(), name + c.suffix);
    }
}

TEST_F(VirtualCameraHandlerTest, ViewCameraFollowsItsMainVirtualCamera) {
    VirtualCameraHandler handler = Handler(1);
    ViewCamera* cam = closeup->currentViewCamera();
    // Instances start hidden with an inactive game object, so the camera is shown before the frame
    // that should move it.
    cam->SetVisible(true);
    Engine::VirtualCamera* main = MakeVcam("Main");
    Engine::VirtualCamera* sub = MakeVcam("Sub");
    main->transform()->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(10, 40, 0));
    main->fieldOfView = 35;
    sub->transform()->SetPositionAndRotation(Vector3(-5, 0, 0), Quaternion::Euler(0, 200, 0));
    handler.SetMain(closeup.get(), cam, main);
    // The camera's mask holds bits 0 and 20 only, so a virtual camera on layer 21 must not drive
    // it. The poses and fields of view are far enough apart to show which one was followed.
    sub->gameObject()->SetLayer(21);
    // SetMain only assigns layers and names; the pose and the field of view are checked after a
    // frame has run.
    Tick();
    EXPECT_NEAR(cam->transform()->position().z, 3, 1e-5);
    EXPECT_NEAR(Yaw(cam), 40, 1e-3);
    EXPECT_FLOAT_EQ(cam->Camera()->fieldOfView(), 35);
}

TEST_F(VirtualCameraHandlerTest, MasksUseUnsignedShiftsModulo32) {
    // Bit 31 is the sign bit, so the result is a negative int32_t; the cast writes the same bit
    // pattern for the comparison.
    EXPECT_EQ(VirtualCameraHandler::CalLayerMask(0, 31, 0), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(VirtualCameraHandler::CalLayerMask(0, 33, 40), 2);  // 33 % 32 = 1; bit 8 was not set
    // In -1 every bit is set: adding bit 0 changes nothing, and taking out bit 31 leaves
    // 0x7fffffff.
    EXPECT_EQ(VirtualCameraHandler::CalLayerMask(-1, 0, 31), 0x7fffffff);
}

TEST_F(VirtualCameraHandlerTest, BindingErrors) {
    auto settings = std::make_shared<VirtualCameraSettings>();
    auto again = MakeView("Closeup");  // equal to `closeup` by name
    // A duplicate is logged as an error and ignored, not thrown, so the main layer stays 20 and
    // does not become 22.
    settings->bindings = {{closeup, 20, 21, 1}, {again, 22, 23, 1}};
    Engine::LogCapture log;
    VirtualCameraHandler handler({}, settings);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a second binding for view Closeup"));
    EXPECT_EQ(handler.GetBinding(closeup.get()).main, 20);  // the first is kept

    auto puzzle = MakeView("Puzzle");
    // A view without a binding is an exception. The virtual camera passed is null, so the binding
    // has to be looked up before the camera is used.
    EXPECT_THROW(handler.SetMain(puzzle.get(), puzzle->currentViewCamera(), nullptr),
                 VCamBindingNotFoundException);
}

}  // namespace
}  // namespace ViewTest
