#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/events/Physics2DRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "tests/engine/ui/TestCamera.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
// An orthographic camera at z -10 looking along +z, 10 units high on an 800 x 600 screen.
TestCamera* OrthoCamera() {
    Screen::SetResolution(800, 600);
    auto* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<TestCamera>();
    cam->orthographic = true;
    return cam;
}
Recorder* Record(GameObject* go, std::vector<std::string>* log) {
    auto* r = go->AddComponent<Recorder>();
    r->log = log;
    r->tag = go->name();
    return r;
}
}  // namespace

TEST(PhysicsRaycasterTest, TapsReach2DCollidersThroughTheCameraBelowTheUi) {
    MakeEventSystem();
    TestCamera* cam = OrthoCamera();
    cam->gameObject()->AddComponent<Physics2DRaycaster>();
    std::vector<std::string> log;
    auto* near = GameObject::Create("near");
    near->transform()->SetPosition({0, 0, 1});
    near->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Record(near, &log);
    auto* far = GameObject::Create("far");
    far->transform()->SetPosition({0.5f, 0, 5});
    far->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Record(far, &log);

    TapAt({400, 300});  // the screen centre: both boxes, the nearer one wins
    EXPECT_EQ((std::vector<std::string>{"near.enter", "near.down", "near.up", "near.click", "near.exit"}),
              log);
    log.clear();
    TapAt({400 + 60 * 1.4f, 300});  // x = 1.4: only the far box reaches there
    EXPECT_EQ("far.click", log.at(3));

    // An overlay button over the same point takes the tap first.
    std::vector<std::string> clicks;
    MakeButton("ui", MakeCanvas("Canvas")->transform(), {350, 250, 100, 100}, &clicks);
    log.clear();
    TapAt({400, 300});
    EXPECT_EQ(std::vector<std::string>{"ui"}, clicks);
    EXPECT_TRUE(log.empty());
}

TEST(PhysicsRaycasterTest, ThreeDimensionalRaysHitBoxesAndSpheres) {
    MakeEventSystem();
    TestCamera* cam = OrthoCamera();
    cam->gameObject()->AddComponent<PhysicsRaycaster>();
    std::vector<std::string> log;
    auto* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({0, 0, 5});
    ball->AddComponent<SphereCollider>()->SetRadius(1);
    Record(ball, &log);
    auto* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({3, 0, 2});
    crate->transform()->SetEulerAngles({0, 45, 0});
    crate->AddComponent<BoxCollider>();
    Record(crate, &log);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(ball->GetComponent<SphereCollider>(), hit.collider);
    EXPECT_NEAR(14, hit.distance, 1e-4f);
    EXPECT_NEAR(-1, hit.normal.z, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({3, 0, -10}, {0, 0, 1}), hit));
    EXPECT_NEAR(12 - 0.7071f, hit.distance, 1e-3f);                  // the box's edge faces the camera
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}), hit));  // from inside the ball
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 13));

    TapAt({400 + 60 * 3, 300});
    EXPECT_EQ("crate.click", log.at(3));
}
