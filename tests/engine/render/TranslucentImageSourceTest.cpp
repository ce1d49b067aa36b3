// The blurred copy of a camera: the downsample and box blur on small reference frames, made only
// when read (once per frame), and drawn by translucent images over what lies under them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/ui/TranslucentImage.h"
#include "tests/FreshWorld.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {

constexpr float kTolerance = 1.0f / 255.0f + 1e-4f;

void ExpectColor(Color want, Color got, const char* where) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(want[k], got[k], kTolerance) << where << " channel " << k;
}

// One row of reds (opaque), repeated over `rows` rows.
PixelBuffer Reds(std::initializer_list<float> reds, int rows = 1) {
    PixelBuffer p(static_cast<int>(reds.size()), rows, PixelLayout::RGBA8);
    for (int y = 0; y < rows; ++y) {
        int x = 0;
        for (float r : reds) p.Set(x++, y, Color(r, 0, 0, 1));
    }
    return p;
}

std::vector<float> RowOfReds(const PixelBuffer& p, int y = 0) {
    std::vector<float> out;
    for (int x = 0; x < p.width(); ++x) out.push_back(p.Get(x, y).r);
    return out;
}

void ExpectReds(std::vector<float> want, const std::vector<float>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(want[i], got[i], kTolerance) << "x " << i;
}

TEST(TranslucentBlurTest, DownsamplesByBlocksAndBoxBlursWithClampedEdges) {
    PixelBuffer out;
    struct Case {
        int downsample, iterations;
        std::vector<float> row;
    };
    const PixelBuffer halves = Reds({1, 1, 0, 0}, 2);
    for (const Case& c : {Case{1, 0, {1, 0}}, Case{0, 1, {1, 2 / 3.0f, 1 / 3.0f, 0}}, Case{2, 0, {0.5f}},
                          Case{0, 0, {1, 1, 0, 0}}}) {
        TranslucentImageSource::Blur(halves, {0, 0, 4, 2}, c.downsample, c.iterations, out);
        EXPECT_EQ(4 >> c.downsample, out.width());
        EXPECT_EQ(std::max(1, 2 >> c.downsample), out.height());
        ExpectReds(c.row, RowOfReds(out));
        ExpectReds(c.row, RowOfReds(out, out.height() - 1));
    }
    // A partial block at the right edge averages what it has; the area is a part of the source.
    TranslucentImageSource::Blur(Reds({0.2f, 1, 1, 0, 0, 0.5f}), {1, 0, 5, 1}, 1, 0, out);
    ExpectReds({1, 0, 0.5f}, RowOfReds(out));
}

class TranslucentSourceTest : public TarnTest::FreshWorld {
protected:
    TranslucentSourceTest() { Screen::SetResolution(8, 4); }
    Camera* MakeCamera(const char* name, Color background, Rect viewport = {0, 0, 1, 1}, float depth = 0) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        camera->SetRect(viewport);
        camera->SetDepth(depth);
        return camera;
    }
    Color ScreenPixel(int x, int y) {
        RenderPipeline::RenderFrame();
        return RenderPipeline::screenBuffer()->pixelBuffer().Get(x, y);
    }
};

TEST_F(TranslucentSourceTest, TheCopyIsMadeWhenReadAndOncePerFrame) {
    Camera* camera = MakeCamera("Main", Color::blue());
    auto* source = camera->gameObject()->AddComponent<TranslucentImageSource>();
    world().RunFrames(3);
    RenderPipeline::RenderFrame();
    EXPECT_EQ(0, source->copiesMade());  // nobody read it

    const Texture2D* copy = source->BlurredScreen();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(4, copy->width());
    EXPECT_EQ(2, copy->height());
    ExpectColor(Color::blue(), copy->pixelBuffer().Get(3, 1), "copy");
    source->BlurredScreen();
    EXPECT_EQ(1, source->copiesMade());
    world().Tick();
    camera->SetBackgroundColor(Color::green());
    PixelBuffer part = source->ReadRect({2, 1, 10, 10});  // clipped to the copy
    EXPECT_EQ(2, source->copiesMade());
    EXPECT_EQ(2, part.width());
    EXPECT_EQ(1, part.height());
    ExpectColor(Color::green(), part.Get(1, 0), "read");

    source->downsample = 2;
    source->Invalidate();
    EXPECT_EQ(2, source->BlurredScreen()->width());
    camera->SetEnabled(false);
    source->Invalidate();
    EXPECT_EQ(nullptr, source->BlurredScreen());
}

TEST_F(TranslucentSourceTest, ATranslucentImageShowsItsCameraUnderWhatCoversIt) {
    Camera* main = MakeCamera("Main", Color::blue());
    MakeCamera("Cover", Color::red(), {0.5f, 0, 0.5f, 1}, 1);  // the right half, drawn later
    auto* source = main->gameObject()->AddComponent<TranslucentImageSource>();
    Canvas* canvas = UiTest::MakeCanvas("Canvas");
    auto* image =
        UiTest::MakeRect("Backdrop", canvas->transform(), {4, 0, 4, 4})->AddComponent<TranslucentImage>();

    ExpectColor(Color::red(), ScreenPixel(6, 2), "no source");
    EXPECT_EQ(0, source->copiesMade());
    image->SetSource(source);
    ExpectColor(Color::blue(), ScreenPixel(6, 2), "backdrop");
    ExpectColor(Color::blue(), ScreenPixel(1, 2), "left half");
    image->SetColor(Color(1, 1, 1, 0.5f));
    ExpectColor(Color(0.5f, 0, 0.5f, 1), ScreenPixel(6, 2), "half");
    source->SetEnabled(false);
    ExpectColor(Color::red(), ScreenPixel(6, 2), "source off");
}

}  // namespace
