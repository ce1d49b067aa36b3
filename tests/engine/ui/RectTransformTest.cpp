#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/TestCamera.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

namespace {
RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}
void ExpectNear(Vector2 e, Vector2 a) {
    EXPECT_NEAR(e.x, a.x, 1e-3f);
    EXPECT_NEAR(e.y, a.y, 1e-3f);
}
}  // namespace

TEST(RectTransformTest, AnchorsPivotAndSizeMakeTheRectangle) {
    auto* parent = Rt(GameObject::Create<RectTransform>("parent"));
    parent->SetSizeDelta({400, 200});
    auto* child = Rt(GameObject::Create<RectTransform>("child", parent));
    // Stretched across the parent's right half, 10 px inset at the top and bottom.
    child->SetAnchorMin({0.5f, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, -20});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({0, -10});
    EXPECT_EQ(Rect(0, -180, 200, 180), child->rect());
    EXPECT_EQ(Vector3(0, 90, 0), child->localPosition());  // pivot at the top-left of its area
    ExpectNear({0, 10}, child->offsetMin());
    ExpectNear({0, -10}, child->offsetMax());

    // The parent grows: the child keeps its anchored position and size delta.
    parent->SetSizeDelta({800, 200});
    EXPECT_EQ(Rect(0, -180, 400, 180), child->rect());
    ExpectNear({0, -10}, child->anchoredPosition());
    EXPECT_EQ(Vector3(0, 90, 0), child->localPosition());

    // Moving the transform directly moves the rectangle: the anchored position follows.
    child->SetLocalPosition({50, 90, 3});
    ExpectNear({50, -10}, child->anchoredPosition());
    EXPECT_EQ(3, child->anchoredPosition3D().z);

    child->SetOffsetMin({20, 30});
    ExpectNear({20, 30}, child->offsetMin());
    ExpectNear({50, -10}, child->offsetMax());
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 60);
    EXPECT_EQ(Vector2(0, 0), Vector2(child->anchorMin().x, child->anchorMax().x));
    EXPECT_NEAR(60, child->rect().width, 1e-4f);
    EXPECT_NEAR(-400 + 5, child->localPosition().x, 1e-4f);
}

TEST(RectTransformTest, GrandchildrenKeepTheirPlacesWhenAnAncestorStretches) {
    auto* root = Rt(GameObject::Create<RectTransform>("root"));
    root->SetSizeDelta({100, 100});
    auto* mid = Rt(GameObject::Create<RectTransform>("mid", root));
    mid->SetAnchorMin({0, 0});
    mid->SetAnchorMax({1, 1});
    mid->SetSizeDelta({0, 0});
    auto* leaf = Rt(GameObject::Create<RectTransform>("leaf", mid));
    leaf->SetAnchorMin({1, 1});
    leaf->SetAnchorMax({1, 1});
    leaf->SetAnchoredPosition({-10, -10});
    root->SetSizeDelta({300, 100});
    ExpectNear({-10, -10}, leaf->anchoredPosition());
    EXPECT_NEAR(140, leaf->position().x, 1e-4f);  // right edge at 150, 10 in
}

TEST(RectTransformTest, OverlayCanvasCoversTheScreenInPixels) {
    Screen::SetResolution(800, 600);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rt = canvas->rectTransform();
    EXPECT_EQ(Rect(-400, -300, 800, 600), rt->rect());
    EXPECT_EQ(Vector3(400, 300, 0), rt->position());
    auto* img = MakeImage("img", rt, {100, 100, 50, 50});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(img->rectTransform(), {110, 120},
                                                                         nullptr, local));
    ExpectNear({10, 20}, local);
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {149, 149}, nullptr));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {150, 149}, nullptr));

    // A new screen size and a scale factor reach the canvas on the next frame.
    Screen::SetResolution(1000, 500);
    canvas->SetScaleFactor(2);
    Frames();
    EXPECT_EQ(Rect(-250, -125, 500, 250), rt->rect());
    auto corners = img->rectTransform()->GetWorldCorners();
    ExpectNear({200, 200}, {corners[0].x, corners[0].y});
    ExpectNear({300, 300}, {corners[2].x, corners[2].y});
}

// A scaler in ScaleWithScreenSize lays the canvas out at its reference and scales it to the
// screen, the match blending width and height; ConstantPixelSize keeps a unit to a pixel.
TEST(RectTransformTest, TheCanvasScalerScalesTheReferenceToTheScreen) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {{1920, 1080, 0.5f, 1},
                 {1280, 720, 0.5f, 2.0f / 3.0f},
                 {3840, 1080, 0.0f, 2},
                 {3840, 1080, 1.0f, 1},
                 {3840, 1080, 0.5f, 1.41421356f}};
    for (const Case& c : cases) {
        World::Get().Reset();
        Screen::SetResolution(c.w, c.h);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        scaler->matchWidthOrHeight = c.match;
        Frames();
        EXPECT_NEAR(c.scale, canvas->scaleFactor(), 1e-4) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(static_cast<float>(c.w) / c.scale, canvas->rectTransform()->rect().width, 0.01f);
    }
    World::Get().Reset();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {1920, 1080};
    Screen::SetResolution(1280, 720);
    Frames();
    EXPECT_EQ(1.0f, canvas->scaleFactor());
}

TEST(RectTransformTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    Screen::SetResolution(800, 600);
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({10, 0, -5});
    auto* cam = camGo->AddComponent<TestCamera>();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetPlaneDistance(20);
    canvas->SetWorldCamera(cam);
    EXPECT_FALSE(canvas->IsOverlay());
    auto* rt = canvas->rectTransform();
    EXPECT_NEAR(15, rt->position().z, 1e-3f);
    auto* img = MakeImage("img", rt, {100, 100, 50, 50});
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, img->rectTransform()->position());
    ExpectNear({100, 100}, screen);  // a canvas pixel lands on the same screen pixel
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {120, 140}, cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(img->rectTransform(), {99, 140}, cam));

    // The camera gone, the canvas draws as an overlay again.
    Object::Destroy(camGo);
    Frames(2);  // gone at the end of the first frame, followed on the next
    EXPECT_TRUE(canvas->IsOverlay());
    EXPECT_EQ(Vector3(400, 300, 0), rt->position());
}
