/*
 * Captures part of a source canvas into a texture and checks the pixels, the timing and the
 * cleanup. Source builds the canvas to be copied, and CaptureCanvasDrawer paints whatever the
 * capture object has placed under its own canvas when its own camera renders. A request switches
 * that camera on, the result reaches the callback on the second world tick, and the camera is then
 * off again. The drawer has to be registered before the frames run, or the pixels would not be
 * painted.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/Utilities/UGUICanvasCapture.h"

using namespace Engine;
using Tarn::UGUICanvasCapture;

namespace {
// Stands in for the UI toolkit's drawing: the raw images and images under the capture canvas,
// drawn over their rectangles as the capture camera sees them.
class CaptureCanvasDrawer : public ICanvasRenderer {
public:
    // Paints raw images first and images second, so an element covers the base image where they
    // overlap. Calls for other cameras, such as the source camera, return early and are not
    // counted in draws.
    void Draw(RenderTarget& target, Camera* camera) override {
        UGUICanvasCapture* capture = UGUICanvasCapture::I();
        if (camera != capture->RenderCamera.get()) return;
        ++draws;
        GameObject* canvas = capture->RenderCanvas->gameObject();
        for (RawImage* raw : canvas->GetComponentsInChildren<RawImage>())
            if (raw->texture())
                target.DrawTexture(ScreenRect(camera, raw), *raw->texture(), raw->uvRect(), raw->color());
        for (Image* image : canvas->GetComponentsInChildren<Image>())
            target.FillRect(ScreenRect(camera, image), image->color());
    }
    int draws = 0;

private:
    // Corners 0 and 2 lie on one diagonal and are taken as minimum and maximum, which holds as
    // long as the rectangle is not turned or mirrored.
    static Rect ScreenRect(Camera* camera, Graphic* g) {
        auto corners = g->rectTransform()->GetWorldCorners();
        Vector3 lo = camera->WorldToScreenPoint(corners[0]), hi = camera->WorldToScreenPoint(corners[2]);
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
};

// A single pixel gives the same colour wherever it is stretched, so the pixel checks don't depend
// on texture coordinates.
std::shared_ptr<Texture2D> OnePixel(Color c) {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetPixel(0, 0, c);
    return t;
}

// A camera-mode canvas with a 64 x 32 translucent red base image and a blue 16 x 16 element
// right of its centre.
struct Source {
    Source() {
        camera = GameObject::Create("source camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({-500, 0, 0});
        canvas = GameObject::Create("source canvas")->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        base = GameObject::Create("base", canvas->transform())->AddComponent<RawImage>();
        base->rectTransform()->SetSizeDelta({64, 32});
        base->rectTransform()->SetAnchoredPosition({0, 0});
        base->SetTexture(OnePixel(Color::red()));
        // Both source alphas are below 1, so a copy that kept them would not give the pure red and
        // blue expected in the shot.
        base->SetColor(Color(1, 1, 1, 0.3f));
        element = GameObject::Create("element", canvas->transform())->AddComponent<Image>();
        element->rectTransform()->SetSizeDelta({16, 16});
        // On a 64 x 32 view the centre is (32, 16), so the element is centred on (48, 16) and
        // covers x 40 to 56 and y 8 to 24. That is why (48, 16) reads blue while (48, 2) and (8,
        // 16) read red.
        element->rectTransform()->SetAnchoredPosition({16, 0});
        element->SetColor(Color(0, 0, 1, 0.5f));
    }
    Camera* camera;
    Canvas* canvas;
    RawImage* base;
    Image* element;
};
}  // namespace

TEST(UGUICanvasCaptureTest, CapturesTheElementsTwoFramesLaterAndIgnoresRequestsMeanwhile) {
    // The screen has the size of the base image, so canvas units and shot pixels match one to one.
    Screen::SetResolution(64, 32);
    CaptureCanvasDrawer drawer;
    CanvasRendererRegistry::Register(&drawer);
    Source src;
    UGUICanvasCapture* capture = UGUICanvasCapture::I();
    EXPECT_FALSE(capture->RenderCamera->gameObject()->activeSelf());
    EXPECT_EQ(Vector3(2000, 2000, 0), capture->transform()->localPosition());

    std::vector<std::shared_ptr<Texture2D>> got;
    int ignored = 0;
    capture->GetTexFromElements(src.canvas, src.base, {src.element->rectTransform()},
                                [&](std::shared_ptr<Texture2D> t) { got.push_back(std::move(t)); });
    EXPECT_TRUE(capture->IsCapturing());
    EXPECT_TRUE(capture->RenderCamera->gameObject()->activeSelf());
    // Arrives while the first capture is running, so it is dropped, not queued: its callback stays
    // uncalled even after the first one ends.
    capture->GetTexFromElements(src.canvas, src.base, {}, [&](std::shared_ptr<Texture2D>) { ++ignored; });
    World::Get().Tick();
    EXPECT_TRUE(got.empty());
    World::Get().Tick();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(0, ignored);
    EXPECT_FALSE(capture->IsCapturing());
    // Two frames passed but the capture camera drew just once.
    EXPECT_EQ(1, drawer.draws);

    // The base image's size, its copy made opaque; the element where the source shows it, opaque.
    std::shared_ptr<Texture2D> shot = got[0];
    EXPECT_EQ(capture->Output, shot);
    ASSERT_EQ(64, shot->width());
    ASSERT_EQ(32, shot->height());
    EXPECT_EQ(Color::red(), shot->GetPixel(8, 16));
    EXPECT_EQ(Color::blue(), shot->GetPixel(48, 16));
    EXPECT_EQ(Color::red(), shot->GetPixel(48, 2));
    EXPECT_FALSE(capture->RenderCamera->gameObject()->activeSelf());
    EXPECT_EQ(0.3f, src.base->color().a);  // the originals are untouched
    // Passing true counts inactive objects as well, so a copy that was merely hidden would be
    // found.
    EXPECT_EQ(0u, capture->RenderCanvas->gameObject()->GetComponentsInChildren<RawImage>(true).size());

    // After the callback a new request starts a new capture; the caller keeps the old texture.
    capture->GetTexFromElements(
        src.canvas, src.base, {}, [&](std::shared_ptr<Texture2D> t) { got.push_back(t); },
        OnePixel(Color::green()));
    World::Get().RunFrames(2);
    ASSERT_EQ(2u, got.size());
    EXPECT_NE(got[0], got[1]);
    // This request lists no elements, so the spot that was blue now shows the base layer.
    EXPECT_EQ(Color::green(), got[1]->GetPixel(48, 16));  // the override replaces the base texture
    EXPECT_EQ(Color::blue(), got[0]->GetPixel(48, 16));
    // The drawer is a local variable, so the registry must let go of its address before the test
    // returns.
    CanvasRendererRegistry::Unregister(&drawer);
}

TEST(UGUICanvasCaptureTest, AStoppedCaptureDoesNotBlockTheNextOne) {
    Screen::SetResolution(64, 32);
    Source src;
    UGUICanvasCapture* capture = UGUICanvasCapture::I();
    int calls = 0;
    capture->GetTexFromElements(src.canvas, src.base, {}, [&](std::shared_ptr<Texture2D>) { ++calls; });
    // Stops the first capture before any frame has run. The busy state must end with it, or the
    // next request would be ignored like the overlapping one above; the final count of 1 belongs
    // to the second request.
    capture->StopAllCoroutines();
    EXPECT_FALSE(capture->IsCapturing());
    capture->GetTexFromElements(src.canvas, src.base, {}, [&](std::shared_ptr<Texture2D>) { ++calls; });
    World::Get().RunFrames(2);
    EXPECT_EQ(1, calls);
}
