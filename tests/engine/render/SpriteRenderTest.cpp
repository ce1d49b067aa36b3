#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {
// A square sprite of one colour, `size` units wide, pivot in the centre.
std::shared_ptr<Sprite> Square(Color color, float size = 1.0f) {
    auto tex = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, color);
    tex->filterMode = FilterMode::Point;
    return Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f / size);
}

SpriteRenderer* Place(std::shared_ptr<Sprite> sprite, Vector3 position, int order = 0) {
    auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::move(sprite));
    sr->transform()->SetPosition(position);
    sr->SetSortingOrder(order);
    return sr;
}

// An orthographic camera at the origin looking along +z; 10 x 10 pixels over 10 x 10 units.
Camera* OrthoCamera() {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    cam->SetTargetTexture(std::make_shared<RenderTexture>(10, 10));
    return cam;
}

Color At(Camera* cam, int x, int y) {
    return cam->targetTexture()->pixelBuffer().Get(x, y);
}
}  // namespace

TEST(SpriteRenderTest, ASpriteCoversThePixelsOfItsQuad) {
    Camera* cam = OrthoCamera();
    Place(Square(Color::red(), 2), {1, 0, 5});  // x from 0 to 2, y from -1 to 1 in world units
    cam->Render();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            bool inside = x >= 5 && x < 7 && y >= 4 && y < 6;
            EXPECT_EQ(inside ? Color::red() : Color::black(), At(cam, x, y)) << x << "," << y;
        }
}

TEST(SpriteRenderTest, SortingOrderThenDistanceDecideWhatIsOnTop) {
    Camera* cam = OrthoCamera();
    SpriteRenderer* nearRed = Place(Square(Color::red(), 4), {0, 0, 2});
    SpriteRenderer* farBlue = Place(Square(Color::blue(), 4), {0, 0, 8});
    cam->Render();
    EXPECT_EQ(Color::red(), At(cam, 5, 5));  // same order: far first, near on top
    farBlue->SetSortingOrder(1);
    cam->Render();
    EXPECT_EQ(Color::blue(), At(cam, 5, 5));
    nearRed->SetColor(Color(1, 1, 1, 0.5f));
    nearRed->SetSortingOrder(2);
    cam->Render();
    EXPECT_EQ((Color32{128, 0, 128, 255}), static_cast<Color32>(At(cam, 5, 5)));  // half red over blue
}

TEST(SpriteRenderTest, CullingMaskFlipsAndPerspectiveAreHonoured) {
    Camera* cam = OrthoCamera();
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixels({Color::red(), Color::green()});
    tex->filterMode = FilterMode::Point;
    SpriteRenderer* sr = Place(Sprite::Create(tex, Rect(0, 0, 2, 1), {0.5f, 0.5f}, 0.2f), {0, 0, 5});
    cam->Render();
    EXPECT_EQ(Color::red(), At(cam, 2, 5));
    EXPECT_EQ(Color::green(), At(cam, 7, 5));
    sr->SetFlipX(true);
    cam->Render();
    EXPECT_EQ(Color::green(), At(cam, 2, 5));
    sr->gameObject()->SetLayer(3);
    cam->SetCullingMask(~(1 << 3));
    cam->Render();
    EXPECT_EQ(Color::black(), At(cam, 2, 5));

    // Perspective, 90 degrees: at 5 units the view is 10 units high, so the 10-unit-wide
    // sprite spans the width; at 10 units it covers the middle half.
    cam->SetCullingMask(-1);
    cam->SetOrthographic(false);
    cam->SetFieldOfView(90);
    cam->Render();
    EXPECT_EQ(Color::green(), At(cam, 0, 5));
    EXPECT_EQ(Color::red(), At(cam, 9, 5));
    sr->transform()->SetPosition({0, 0, 10});
    cam->Render();
    EXPECT_EQ(Color::black(), At(cam, 1, 5));
    EXPECT_EQ(Color::green(), At(cam, 3, 5));
    EXPECT_EQ(Color::red(), At(cam, 6, 5));
    EXPECT_EQ(Color::black(), At(cam, 5, 2));  // 1 unit high: only the middle rows
    sr->transform()->SetPosition({0, 0, -3});  // behind the camera
    cam->Render();
    EXPECT_EQ(Color::black(), At(cam, 5, 5));
}

TEST(SpriteRenderTest, SpriteBoundsFollowTheTransform) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    auto* sr = Place(Sprite::Create(tex, Rect(0, 0, 200, 100), {0, 0}, 100), {1, 2, 3});
    sr->transform()->SetLocalScale({2, 1, 1});
    Bounds b = sr->bounds();
    EXPECT_EQ(Vector3(3, 2.5f, 3), b.center);
    EXPECT_EQ(Vector3(2, 0.5f, 0), b.extents);
    sr->SetSprite(nullptr);
    EXPECT_EQ(Vector3(1, 2, 3), sr->bounds().center);
    EXPECT_EQ(Vector3::zero(), sr->bounds().extents);
}
