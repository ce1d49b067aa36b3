/*
 * Checks when frames are drawn, in which order cameras and canvases paint the screen, and exactly
 * which pixels clears, fills, textures and quads touch. The pipeline tests put solid-colour
 * cameras into the world, register canvases that record each call, draw a frame and read the
 * screen buffer. The drawing tests skip the cameras and use a render target over a texture
 * directly. Canvases are registered by address while living on the test's stack, so each one has
 * to be unregistered before its test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Screen.h"

using namespace Engine;

namespace {
// A canvas that fills a rectangle and notes the cameras it was drawn for.
class BoxCanvas : public ICanvasRenderer {
public:
    BoxCanvas(Rect box, Color color, int order = 0) : m_box(box), m_color(color), m_order(order) {}
    // The call is recorded before the camera is compared, so passes lists every camera the
    // pipeline offered, in order, while the box is painted in just one of them.
    void Draw(RenderTarget& target, Camera* camera) override {
        passes.push_back(camera);
        if (camera == forCamera) target.FillRect(m_box, m_color);
    }
    int RenderOrder() const override { return m_order; }
    std::vector<Camera*> passes;
    Camera* forCamera = nullptr;  // null: the overlay pass

private:
    Rect m_box;
    Color m_color;
    int m_order;
};

// Nothing has to be registered: the camera takes part in the next frame through its active game
// object. A higher depth draws later, over lower ones.
Camera* SolidCamera(Color color, float depth) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(color);
    cam->SetDepth(depth);
    return cam;
}

Color ScreenAt(int x, int y) {
    return RenderPipeline::screenBuffer()->pixelBuffer().Get(x, y);
}
}  // namespace

TEST(RenderPipelineTest, FramesAreDrawnWhenTheScreenIsRead) {
    Screen::SetResolution(8, 4);
    Camera* cam = SolidCamera(Color::red(), 0);
    World::Get().Tick();
    World::Get().Tick();
    // Ticking alone draws nothing; the ReadPixels below is what asks for a frame, and two ticks
    // then cost a single one.
    EXPECT_EQ(0, RenderPipeline::framesRendered());
    Texture2D t(8, 4);
    t.ReadPixels(Rect(0, 0, 8, 4), 0, 0);
    EXPECT_EQ(Color::red(), t.GetPixel(3, 3));
    EXPECT_EQ(1, RenderPipeline::framesRendered());
    t.ReadPixels(Rect(0, 0, 8, 4), 0, 0);  // nothing new since
    EXPECT_EQ(1, RenderPipeline::framesRendered());

    RenderPipeline::SetRenderEveryFrame(true);
    // The colour changes without a frame being drawn for it. The three frames run next add to the
    // one already counted, which makes 4.
    cam->SetBackgroundColor(Color::green());
    World::Get().RunFrames(3);
    EXPECT_EQ(4, RenderPipeline::framesRendered());
    EXPECT_EQ(Color::green(), ScreenAt(0, 0));
}

TEST(RenderPipelineTest, BaseCamerasDrawByDepthAndOverlaysFollowInTheirStack) {
    Screen::SetResolution(10, 10);
    Camera* back = SolidCamera(Color::red(), 0);
    Camera* front = SolidCamera(Color::blue(), 1);
    front->SetRect({0.5f, 0, 0.5f, 1});  // the right half
    // Its depth of 5 is above the front camera's 1, yet it draws before that camera, because an
    // overlay follows the base camera whose stack holds it.
    Camera* overlay = SolidCamera(Color::white(), 5);
    overlay->SetRenderType(CameraRenderType::Overlay);  // never clears, only drawn by a stack
    back->cameraStack().push_back(overlay);
    BoxCanvas box(Rect(0, 0, 2, 2), Color::green());
    box.forCamera = overlay;
    CanvasRendererRegistry::Register(&box);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Color::green(), ScreenAt(1, 1));  // the overlay's canvas over the back camera
    // Still red because the overlay camera does not clear: its own white background appears
    // nowhere.
    EXPECT_EQ(Color::red(), ScreenAt(3, 5));
    EXPECT_EQ(Color::blue(), ScreenAt(7, 5));
    // Passes: back, its overlay, front, then the screen overlay pass.
    ASSERT_EQ(4u, box.passes.size());
    EXPECT_EQ(back, box.passes[0]);
    EXPECT_EQ(overlay, box.passes[1]);
    EXPECT_EQ(front, box.passes[2]);
    EXPECT_EQ(nullptr, box.passes[3]);
    // The registry still holds the address of a local object, which is gone once the test returns.
    CanvasRendererRegistry::Unregister(&box);
}

TEST(RenderPipelineTest, OverlayCanvasesDrawOverTheScreenInRenderOrder) {
    Screen::SetResolution(4, 4);
    SolidCamera(Color::black(), 0);
    BoxCanvas top(Rect(0, 0, 4, 4), Color::red(), 10);
    BoxCanvas bottom(Rect(0, 0, 4, 4), Color::blue(), -1);
    // The top canvas is registered first on purpose: if registration order decided, blue would
    // cover red.
    CanvasRendererRegistry::Register(&top);
    CanvasRendererRegistry::Register(&bottom);
    // Registering the same canvas again has no effect. If it counted twice, the passes below would
    // be 4 instead of 2.
    CanvasRendererRegistry::Register(&bottom);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(Color::red(), ScreenAt(2, 2));
    EXPECT_EQ(2u, bottom.passes.size());  // once for the camera, once over the screen
    CanvasRendererRegistry::Unregister(&top);
    RenderPipeline::RenderFrame();
    // With the red canvas gone the blue one shows, so it had been drawn underneath and not left
    // out.
    EXPECT_EQ(Color::blue(), ScreenAt(2, 2));
    CanvasRendererRegistry::Unregister(&bottom);
}

TEST(RenderPipelineTest, ScreenCaptureCopiesTheLastFrameToATextureOrAFile) {
    Screen::SetResolution(6, 4);
    SolidCamera(Color::green(), 0);
    World::Get().Tick();
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(6, shot->width());
    EXPECT_EQ(Color::green(), shot->GetPixel(5, 3));
    // The argument scales the picture: 6 pixels times 2 is 12.
    EXPECT_EQ(12, ScreenCapture::CaptureScreenshotAsTexture(2)->width());

    auto path = std::filesystem::temp_directory_path() / "tarn_render_capture.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts as 1 x 1, so the width of 6 checked below must come from the loaded file.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, bytes));
    EXPECT_EQ(6, loaded.width());
    EXPECT_EQ(Color::green(), loaded.GetPixel(0, 0));
    std::filesystem::remove(path);

    LogCapture log;
    // The folders in this path do not exist and are not created for the caller; the failure comes
    // back as false together with an error in the log.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(
        (std::filesystem::temp_directory_path() / "no/such/dir/x.png").string()));
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot write"));
}

// A clear fills exactly the clip of the viewport, in every pixel layout, with the colour as a
// single pixel stores it (8-bit channels rounded, missing channels dropped).
TEST(RenderPipelineTest, AClearFillsTheClipOfTheViewportInEveryLayout) {
    const Color colour(0.2f, 0.4f, 0.6f, 0.8f), before(0.1f, 0.1f, 0.1f, 1);
    for (TextureFormat format :
         {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::RGBAFloat, TextureFormat::RFloat}) {
        SCOPED_TRACE(static_cast<int>(format));
        Texture2D texture(9, 7, format);
        // A reference into the texture, whereas expected is a copy that the clear cannot reach.
        PixelBuffer& pixels = texture.pixelBuffer();
        pixels.Fill(before);
        PixelBuffer expected = pixels;
        RenderTarget target(texture, {1, 2, 6, 4});
        // The clip counts from the viewport's corner: 1 + 1 = 2 is the first column and 2 + 1 = 3
        // the first row, with 3 columns and 2 rows from there.
        target.SetClipRect({1, 1, 3, 2});  // pixels 2..4 across, 3..4 up
        target.Clear(colour);
        for (int y = 3; y <= 4; ++y)
            for (int x = 2; x <= 4; ++x) expected.Set(x, y, colour);
        // All 63 pixels are compared, so a clear that spills past the clip fails as surely as one
        // that stops short.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) EXPECT_EQ(expected.Get(x, y), pixels.Get(x, y)) << x << "," << y;
    }
}

TEST(RenderPipelineTest, RenderTargetsClipAndBlendWhatIsDrawn) {
    // Float channels hold 0.5 exactly, so blended colours can be compared without 8-bit rounding.
    auto rt = std::make_shared<RenderTexture>(8, 8, 0, RenderTextureFormat::ARGBFloat);
    RenderTarget target(*rt, {2, 2, 4, 4});  // drawing happens in the middle 4 x 4
    target.Clear(Color::black());
    target.FillRect(Rect(-10, -10, 100, 100), Color(1, 0, 0, 0.5f));
    // Red is 1 * 0.5 + 0 * 0.5 = 0.5, and alpha is 0.5 + 1 * 0.5 = 1, so an opaque background
    // stays opaque. The pixel buffer counts from the texture's corner, so (2, 2) here is the
    // viewport's first pixel.
    EXPECT_EQ(Color(0.5f, 0, 0, 1), rt->pixelBuffer().Get(2, 2));
    EXPECT_EQ(Color(), rt->pixelBuffer().Get(1, 1));  // outside the viewport
    target.SetClipRect({0, 0, 2, 4});
    target.FillRect(Rect(0, 0, 4, 4), Color::blue());
    // GetPixel on the target counts from the viewport, so this is pixel (3, 2) of the texture. The
    // clip is two pixels wide: column 1 turns blue and column 2 keeps the earlier blend.
    EXPECT_EQ(Color::blue(), target.GetPixel(1, 0));
    EXPECT_EQ(Color(0.5f, 0, 0, 1), target.GetPixel(2, 0));
    // Without this the later clears and fills would still stop after two columns.
    target.ClearClipRect();

    // Pixels count when their centres are inside: [0.4, 1.6) covers pixel 0 and 1 in x.
    target.Clear(Color::clear());
    target.FillRect(Rect(0.4f, 0, 1.2f, 1), Color::white());
    EXPECT_EQ(Color::white(), target.GetPixel(0, 0));
    EXPECT_EQ(Color::white(), target.GetPixel(1, 0));
    EXPECT_EQ(Color(), target.GetPixel(2, 0));

    Texture2D tex(2, 1);
    tex.SetPixels({Color::red(), Color::green()});
    tex.filterMode = FilterMode::Point;
    target.Clear(Color::clear());
    // Two texels over four pixels give each texel two of them, so the colour changes between
    // pixels 1 and 2. Point filtering keeps red and green from mixing there.
    target.DrawTexture(Rect(0, 0, 4, 1), tex);
    EXPECT_EQ(Color::red(), target.GetPixel(1, 0));
    EXPECT_EQ(Color::green(), target.GetPixel(2, 0));
    // A quad turned a quarter: its x axis runs up the target.
    target.Clear(Color::clear());
    // The points are the quad's origin, the end of its x axis and the end of its y axis. Going up
    // from (1, 0) to (1, 4), pixel row 1 lies at 1.5 / 4 = 0.375 of the texture, in the red half,
    // and row 3 at 0.875, in the green half. The quad is one pixel wide, so column 1 stays empty.
    target.DrawQuad({1, 0}, {1, 4}, {0, 0}, &tex);
    EXPECT_EQ(Color::red(), target.GetPixel(0, 1));
    EXPECT_EQ(Color::green(), target.GetPixel(0, 3));
    EXPECT_EQ(Color(), target.GetPixel(1, 1));
}

// The screen starts each frame black wherever the first camera's clear leaves it: the last
// frame never shows through, whether or not that clear covers the whole screen.
TEST(RenderPipelineTest, WhatTheFirstCameraDoesNotClearStartsBlack) {
    struct Case {
        const char* name;
        CameraClearFlags clear;
        Rect rect;
        bool ownTarget;
        Color left, right;  // expected at (1, 1) and (8, 1)
    };
    const Color green = Color::green(), black = Color::black();
    // Red from the frame before is expected nowhere. A sky clear without a picture falls back to
    // the background colour, while a depth-only clear, or a camera drawing into its own texture,
    // leaves the screen at its black start.
    const Case cases[] = {
        {"solid, whole screen", CameraClearFlags::SolidColor, {0, 0, 1, 1}, false, green, green},
        {"solid, left half", CameraClearFlags::SolidColor, {0, 0, 0.5f, 1}, false, green, black},
        {"sky without a picture", CameraClearFlags::Skybox, {0, 0, 1, 1}, false, green, green},
        {"depth only", CameraClearFlags::Depth, {0, 0, 1, 1}, false, black, black},
        {"into its own texture", CameraClearFlags::SolidColor, {0, 0, 1, 1}, true, black, black},
    };
    Screen::SetResolution(10, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the whole screen with red first, so anything kept from the last frame would be
        // seen.
        Camera* last = SolidCamera(Color::red(), 0);
        RenderPipeline::RenderFrame();
        ASSERT_EQ(Color::red(), ScreenAt(8, 1));
        // Switched off so that red in the second frame could only be a leftover, not a fresh
        // clear.
        last->gameObject()->SetActive(false);
        Camera* cam = SolidCamera(green, 1);
        cam->SetClearFlags(c.clear);
        cam->SetRect(c.rect);
        if (c.ownTarget) cam->SetTargetTexture(std::make_shared<RenderTexture>(10, 4));
        RenderPipeline::RenderFrame();
        EXPECT_EQ(c.left, ScreenAt(1, 1));
        EXPECT_EQ(c.right, ScreenAt(8, 1));
        // This camera has the higher depth, so if it stayed active it would cover the red frame
        // that opens the next case.
        cam->gameObject()->SetActive(false);
    }
}
