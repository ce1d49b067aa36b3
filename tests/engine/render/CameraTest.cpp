/*
 * Checks the camera's conversions between world, viewport and screen space against each other,
 * against its matrices and against values worked out by hand. Most tests place a tilted,
 * off-origin camera, fix the screen resolution first because pixel results depend on it, and then
 * compare within a small tolerance. The remaining tests cover how the main camera is chosen, how
 * the pixel rectangle and aspect follow the render target, and how a canvas refers to its camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

using namespace Engine;

namespace {
// The tolerance is absolute and applies to each component separately, not to the distance between
// the points.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The position and the rotation about all three axes are deliberately uneven, so that a swapped
// axis, a wrong sign or a missing translation changes the results.
Camera* MakeCamera(const char* name = "Camera") {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({1, 2, -3});
    go->transform()->SetRotation(Quaternion::Euler(10, 35, 5));
    return go->AddComponent<Camera>();
}
}  // namespace

TEST(CameraTest, ConversionsRoundTripInBothProjections) {
    Screen::SetResolution(640, 360);
    Camera* cam = MakeCamera();
    cam->SetRect({0.25f, 0.0f, 0.5f, 1.0f});  // a 320 x 360 viewport from x = 160
    const Vector3 points[] = {{0, 0, 5}, {3, -1, 10}, {-4, 6, 2}};
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        for (Vector3 p : points) {
            Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(p, cam->ScreenToWorldPoint(s));
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(p, cam->ViewportToWorldPoint(v));
            // Screen position is the viewport position scaled to the camera's rectangle and moved
            // by its corner: v.x = 0.5 gives 160 + 160 = 320. Depth passes through unchanged.
            ExpectNear({160 + v.x * 320, v.y * 360, v.z}, s);
            // The ray through a point's screen position passes through the point.
            Ray ray = cam->ScreenPointToRay(s);
            // Both directions have length one, so a dot product of 1 means they are parallel and
            // point the same way.
            Vector3 toPoint = p - ray.origin();
            EXPECT_NEAR(1.0f, Vector3::Dot(toPoint.normalized(), ray.direction()), 1e-5f);
        }
    }
}

TEST(CameraTest, TheViewportCentreLooksAlongTheTransform) {
    Screen::SetResolution(800, 600);
    Camera* cam = MakeCamera();
    Transform* t = cam->transform();
    // The middle of 800 x 600 is (400, 300), and z is the distance in front of the camera in world
    // units, here 7.
    ExpectNear({400, 300, 7}, cam->WorldToScreenPoint(t->position() + t->forward() * 7));
    Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(t->forward(), ray.direction());
    // Rays start on the near clip plane, not at the camera's position.
    ExpectNear(t->position() + t->forward() * cam->nearClipPlane(), ray.origin());
    // Top edge at fov / 2 above the axis; depth is measured along the axis.
    Vector3 top = cam->ViewportToWorldPoint({0.5f, 1.0f, 10});
    // 30 is half of a 60 degree vertical field of view, which the camera has here without being
    // given one.
    EXPECT_NEAR(30.0f, Vector3::Angle(t->forward(), top - t->position()), 1e-3f);
    EXPECT_NEAR(10.0f, Vector3::Dot(top - t->position(), t->forward()), 1e-3f);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2);
    // The orthographic size is half the view's height, so the top edge lies 2 units above the axis
    // at any depth.
    ExpectNear(t->position() + t->up() * 2 + t->forward() * 4, cam->ViewportToWorldPoint({0.5f, 1.0f, 4}));
    // Orthographic rays are parallel: even one far from the centre points along forward.
    ExpectNear(t->forward(), cam->ViewportPointToRay({0.9f, 0.1f, 0}).direction());
}

TEST(CameraTest, MatricesAgreeWithTheConversions) {
    Screen::SetResolution(640, 480);
    Camera* cam = MakeCamera();
    cam->SetUsePhysicalProperties(true);
    // The shift makes the projection off-centre, so the matrix and the direct conversion must both
    // apply it to agree.
    cam->SetLensShift({0.1f, -0.05f});
    Vector3 p{2, 1, 9};
    Vector3 ndc = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(p);
    Vector3 v = cam->WorldToViewportPoint(p);
    // Normalised device coordinates run from -1 to 1 and viewport coordinates from 0 to 1, so 0.75
    // in the viewport corresponds to 0.5 here.
    EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f);
    // The two matrices must be inverses: going to camera space and back returns the same point.
    ExpectNear(p, cam->cameraToWorldMatrix().MultiplyPoint(cam->worldToCameraMatrix().MultiplyPoint(p)));
}

TEST(CameraTest, PhysicalPropertiesGiveTheFieldOfView) {
    Screen::SetResolution(1920, 1080);
    Camera* cam = MakeCamera();
    cam->SetUsePhysicalProperties(true);
    cam->SetSensorSize({36, 24});
    cam->SetFocalLength(50);
    // The angle is twice the arctangent of half the sensor's height over the focal length: 12 /
    // 50, written as 24 / 100.
    const float vertical = 2 * std::atan(24.0f / 100.0f) * Mathf::Rad2Deg;  // 26.99
    const float horizontal = 2 * std::atan(36.0f / 100.0f) * Mathf::Rad2Deg;
    // When the widths are fitted, the sensor's horizontal angle is kept and converted at the
    // screen's aspect: 0.36 / (16 / 9) = 0.2025, whose arctangent doubled is about 22.9 degrees.
    const float fromHorizontal = Camera::HorizontalToVerticalFieldOfView(horizontal, 16.0f / 9.0f);
    struct Case {
        GateFitMode fit;
        float fov;
    } cases[] = {
        {GateFitMode::Vertical, vertical},
        {GateFitMode::Horizontal, fromHorizontal},
        // The screen (16:9) is wider than the sensor (3:2): fill fits the widths, overscan the heights.
        {GateFitMode::Fill, fromHorizontal},
        {GateFitMode::Overscan, vertical},
        {GateFitMode::None, vertical},
    };
    for (const Case& k : cases) {
        cam->SetGateFit(k.fit);
        EXPECT_NEAR(k.fov, cam->fieldOfView(), 1e-3f) << static_cast<int>(k.fit);
    }
    EXPECT_NEAR(26.9915f, Camera::FocalLengthToFieldOfView(50, 24), 1e-3f);
    // The inverse is checked more loosely because its input angle is already rounded.
    EXPECT_NEAR(50.0f, Camera::FieldOfViewToFocalLength(26.9915f, 24), 1e-2f);

    // Setting the field of view moves the focal length; without physical properties it stays.
    cam->SetGateFit(GateFitMode::Vertical);
    cam->SetFieldOfView(60);
    // Half the sensor height over the tangent of half the angle: 12 / 0.577 is about 20.78.
    EXPECT_NEAR(24.0f / 2 / std::tan(30 * Mathf::Deg2Rad), cam->focalLength(), 1e-3f);
    EXPECT_NEAR(60.0f, cam->fieldOfView(), 1e-3f);
    cam->SetUsePhysicalProperties(false);
    cam->SetFieldOfView(40);
    EXPECT_NEAR(40.0f, cam->fieldOfView(), 1e-5f);
}

TEST(CameraTest, LensShiftMovesTheViewCentre) {
    Screen::SetResolution(400, 400);
    // Left without a position or rotation, so the expected directions and points below can be
    // written as plain coordinates.
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetUsePhysicalProperties(true);
    cam->SetGateFit(GateFitMode::Vertical);
    cam->SetSensorSize({24, 24});
    cam->SetFocalLength(12);  // 90 degrees
    cam->SetLensShift({0.5f, 0});
    // Half a sensor to the right: the middle of the screen looks at the old right edge.
    ExpectNear(Vector3(1, 0, 1).normalized(), cam->ViewportPointToRay({0.5f, 0.5f, 0}).direction());
    // A point straight ahead would be at x = 200 without the shift; half of the 400 pixel width
    // moves it to 0.
    ExpectNear({0, 200, 5}, cam->WorldToScreenPoint({0, 0, 5}));
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* a = MakeCamera("a");
    Camera* b = MakeCamera("b");
    EXPECT_EQ(nullptr, Camera::main());
    b->gameObject()->SetTag("MainCamera");
    a->gameObject()->SetTag("MainCamera");
    // The camera a wins although b was tagged first, so the order of tagging does not decide.
    EXPECT_EQ(a, Camera::main());
    a->SetEnabled(false);
    EXPECT_EQ(b, Camera::main());
    // Only enabled cameras are counted, which leaves b.
    EXPECT_EQ(1, Camera::allCamerasCount());
    b->gameObject()->SetActive(false);
    // Deactivating the object takes its camera out of the choice just as disabling the component
    // does.
    EXPECT_EQ(nullptr, Camera::main());
    Object::Destroy(a->gameObject());
    World::Get().Tick();
    EXPECT_EQ(0, Camera::allCamerasCount());
}

TEST(CameraTest, PixelRectFollowsTheTargetAndTheAspectCanBeFixed) {
    Screen::SetResolution(1000, 500);
    Camera* cam = MakeCamera();
    EXPECT_EQ(1000, cam->pixelWidth());
    EXPECT_FLOAT_EQ(2.0f, cam->aspect());
    cam->SetTargetTexture(std::make_shared<RenderTexture>(300, 200));
    cam->SetRect({-0.5f, 0.5f, 1.0f, 1.0f});  // clamped to the target
    // Horizontally -0.5 to 0.5 is cut to 0 to 0.5 of 300 pixels, giving 150; vertically 0.5 to 1.5
    // is cut to 0.5 to 1 of 200, giving 100 from y = 100. The aspect follows the cut rectangle:
    // 150 / 100 = 1.5.
    EXPECT_EQ((Rect{0, 100, 150, 100}), cam->pixelRect());
    EXPECT_FLOAT_EQ(1.5f, cam->aspect());
    cam->SetAspect(1.0f);
    // A value set by hand replaces the computed aspect until ResetAspect.
    EXPECT_FLOAT_EQ(1.0f, cam->aspect());
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(1.5f, cam->aspect());
}

TEST(CameraTest, CanvasesHoldItAsTheirEventCamera) {
    Screen::SetResolution(640, 480);
    Camera* cam = MakeCamera();
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    EXPECT_EQ(static_cast<IEventCamera*>(cam), canvas->worldCamera());
    const IEventCamera* ec = cam;
    Vector3 p{0.5f, 1, 6};
    // Calls made through the interface must give the same results as calls on the camera itself.
    ExpectNear(cam->WorldToScreenPoint(p), ec->WorldToScreenPoint(p));
    ExpectNear(cam->transform()->position(), ec->cameraPosition());
    Object::Destroy(cam->gameObject());
    World::Get().Tick();
    // Once the camera is destroyed and a tick has run, the canvas must report no camera rather
    // than a dangling pointer.
    EXPECT_EQ(nullptr, canvas->worldCamera());
}
