// The blurred copy of a camera: the downsample and box blur on small reference frames, made only
// when read (once per frame), and drawn by translucent images over what lies under them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/render/WidePaths.h"
#include "engine/ui/TranslucentImage.h"
#include "tests/FreshWorld.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {

// One 8-bit step plus float slack: a value such as 0.5 has no exact byte and may come back as
// 127/255 or 128/255.
constexpr float kTolerance = 1.0f / 255.0f + 1e-4f;

void ExpectColor(Color want, Color got, const char* where) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(want[k], got[k], kTolerance) << where << " channel " << k;
}

// One row of reds (opaque), repeated over `rows` rows.
PixelBuffer Reds(std::initializer_list<float> reds, int rows = 1) {
    // The list's length is the width. Green and blue stay 0 and alpha 1, so a blur shows up in red
    // alone.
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
    // The sizes are asserted first so the loop can't index past the shorter row. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(want[i], got[i], kTolerance) << "x " << i;
}

TEST(TranslucentBlurTest, DownsamplesByBlocksAndBoxBlursWithClampedEdges) {
    PixelBuffer out;
    struct Case {
        int downsample, iterations;
        std::vector<float> row;
    };
    // Both rows are alike, so blurring vertically changes nothing and one expected row describes
    // each output row.
    const PixelBuffer halves = Reds({1, 1, 0, 0}, 2);
    // One box pass over 1 1 0 0 reads 1,1,1 at x = 0 (the edge repeats), then 1,1,0 and 1,0,0,
    // giving 1, 2/3 and 1/3, and 0 at the right edge. Downsampling by 2 averages blocks of four
    // columns, so the whole row becomes 0.5.
    for (const Case& c : {Case{1, 0, {1, 0}}, Case{0, 1, {1, 2 / 3.0f, 1 / 3.0f, 0}}, Case{2, 0, {0.5f}},
                          Case{0, 0, {1, 1, 0, 0}}}) {
        // The same output buffer serves cases of different sizes, so the call has to resize it
        // each time.
        TranslucentImageSource::Blur(halves, {0, 0, 4, 2}, c.downsample, c.iterations, out);
        EXPECT_EQ(4 >> c.downsample, out.width());
        // 2 >> 2 is 0, but a plane keeps at least one row.
        EXPECT_EQ(std::max(1, 2 >> c.downsample), out.height());
        ExpectReds(c.row, RowOfReds(out));
        ExpectReds(c.row, RowOfReds(out, out.height() - 1));
    }
    // A partial block at the right edge averages what it has; the area is a part of the source.
    TranslucentImageSource::Blur(Reds({0.2f, 1, 1, 0, 0, 0.5f}), {1, 0, 5, 1}, 1, 0, out);
    // From x = 1 the source reads 1 1 0 0 0.5. Blocks of two give 1 and 0, and the last block has
    // a single column, so it stays 0.5 rather than being halved.
    ExpectReds({1, 0, 0.5f}, RowOfReds(out));
}

// The blur written plainly, pixel by pixel through Color: each block's sums and each box pixel's
// nine reads from zero in the order of rows then columns, bytes through Color32.
PixelBuffer PlainBlur(const PixelBuffer& src, PixelRect area, int downsample, int iterations) {
    // Clipping comes first because the block grid starts at the clipped corner, not at the one
    // asked for.
    area = area.Intersect({0, 0, src.width(), src.height()});
    const int f = 1 << downsample;
    // Sizes round up so a partial block gets its own pixel: 55 columns in blocks of 4 give (55 +
    // 3) / 4 = 14. The minimum of 1 covers an area clipped to nothing.
    const int w = std::max(1, (area.width + f - 1) / f), h = std::max(1, (area.height + f - 1) / f);
    // Four floats per pixel. The current plane is a, and b receives the next pass; staying in
    // floats avoids rounding to bytes between passes.
    std::vector<float> a(static_cast<size_t>(w) * h * 4), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Float addition depends on its order, so summing the same samples in another order
            // could end in a different byte.
            float sum[4] = {0, 0, 0, 0};
            int n = 0;
            // The area's far edges cut the last blocks short, and n counts the pixels really read.
            for (int sy = area.y + y * f; sy < std::min(area.y + (y + 1) * f, area.yMax()); ++sy)
                for (int sx = area.x + x * f; sx < std::min(area.x + (x + 1) * f, area.xMax()); ++sx, ++n)
                    for (int k = 0; k < 4; ++k) sum[k] += src.Get(sx, sy)[k];
            // With an empty area n is 0, and the pixel becomes transparent black instead of the
            // NaN that 0 / 0 would give.
            for (int k = 0; k < 4; ++k) a[(static_cast<size_t>(y) * w + x) * 4 + k] = n ? sum[k] / n : 0.0f;
        }
    for (int pass = 0; pass < iterations; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum[4] = {0, 0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Neighbours beyond the plane repeat its edge pixel. There are thus nine
                        // reads even in a plane one pixel wide, and dividing by 9 keeps the
                        // brightness.
                        const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                        for (int k = 0; k < 4; ++k) sum[k] += a[(static_cast<size_t>(sy) * w + sx) * 4 + k];
                    }
                // The result goes into b because later pixels of this pass still need the
                // unblurred neighbours in a.
                for (int k = 0; k < 4; ++k) b[(static_cast<size_t>(y) * w + x) * 4 + k] = sum[k] / 9.0f;
            }
        // After the swap a holds the finished pass, so the result is in a for any number of
        // iterations, zero included.
        a.swap(b);
    }
    PixelBuffer out(w, h, PixelLayout::RGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float* p = &a[(static_cast<size_t>(y) * w + x) * 4];
            // Clamping and rounding happen here, once, as the floats are stored in an 8-bit
            // layout.
            out.Set(x, y, Color(p[0], p[1], p[2], p[3]));
        }
    return out;
}

PixelBuffer Noise(int w, int h, PixelLayout layout, uint32_t seed) {
    PixelBuffer p(w, h, layout);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c[4];
            for (float& v : c) {
                // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same
                // picture on each platform.
                seed = seed * 1664525u + 1013904223u;
                // The top eight bits are used because the low bits of such a generator repeat with
                // short periods. Divided by 255 they are exact byte levels from 0 to 1.
                v = static_cast<float>(seed >> 24) / 255.0f;
            }
            p.Set(x, y, Color(c[0], c[1], c[2], c[3]));
        }
    return p;
}

class TranslucentBlurPathsTest : public ::testing::Test {
protected:
    // The switch is shared by the whole process, and the test below finishes with it off.
    // Restoring it here also covers an early exit through a failed ASSERT.
    void TearDown() override { WidePaths::SetEnabled(true); }
};

// The vector paths, the plain ones and the loops above make the same bytes: odd sizes leave
// columns to every path's tail, partial blocks and planes under three pixels wide take the edge
// code, and floats out of range (NaN included) are clamped the way Color32 clamps.
TEST_F(TranslucentBlurPathsTest, EveryPathMakesThePlainLoopsBytes) {
    PixelBuffer wild = Noise(29, 17, PixelLayout::RGBAF, 9);
    // Averaging and box passes spread NaN and infinity to neighbouring pixels, so the final clamp
    // meets them in more places than were set.
    wild.Set(3, 4, Color(-0.5f, 1.7f, std::nanf(""), 0.5f));
    wild.Set(20, 10, Color(std::numeric_limits<float>::infinity(), -0.0f, 1e-9f, 0.99999f));
    struct Case {
        PixelBuffer src;
        PixelRect area;
    };
    const std::vector<Case> cases = {
        {Noise(64, 40, PixelLayout::RGBA8, 1), {0, 0, 64, 40}},
        {Noise(61, 37, PixelLayout::RGBA8, 2), {3, 2, 55, 33}},
        {Noise(5, 70, PixelLayout::RGBA8, 3), {0, 0, 5, 70}},
        {Noise(40, 3, PixelLayout::RGBA8, 4), {1, 0, 39, 3}},
        {Noise(33, 21, PixelLayout::RGB8, 5), {0, 0, 33, 21}},
        {wild, {0, 0, 29, 17}},
        {Noise(12, 12, PixelLayout::RGBA8, 6), {20, 20, 5, 5}},  // outside the source: one empty pixel
    };
    TranslucentImageSource::BlurBuffers buffers;  // reused: smaller planes after larger ones
    for (const Case& c : cases)
        for (int downsample : {0, 1, 2, 3})
            for (int iterations : {0, 1, 2, 3}) {
                // Computed once per combination and compared with both settings of the switch, so
                // the two paths are held to one reference.
                const PixelBuffer want = PlainBlur(c.src, c.area, downsample, iterations);
                for (bool wide : {true, false}) {
                    WidePaths::SetEnabled(wide);
                    // A new output for each run: bytes left by the previous path can't make this
                    // one pass.
                    PixelBuffer out;
                    TranslucentImageSource::Blur(c.src, c.area, downsample, iterations, out, buffers);
                    ASSERT_EQ(want.width(), out.width());
                    ASSERT_EQ(want.height(), out.height());
                    // Whole byte arrays are compared without tolerance, so a difference of one
                    // step in a single channel fails.
                    EXPECT_EQ(want.bytes(), out.bytes())
                        << c.src.width() << "x" << c.src.height() << " downsample " << downsample
                        << " iterations " << iterations << (wide ? " wide" : " plain");
                }
            }
}

class TranslucentSourceTest : public TarnTest::FreshWorld {
protected:
    // At 8 by 4 pixels, the source's initial downsample setting gives the 4 by 2 copy that the
    // tests expect.
    TranslucentSourceTest() { Screen::SetResolution(8, 4); }
    // Clearing to a solid colour in a scene with no other geometry makes each pixel of the
    // viewport the background colour, so a pixel tells which camera drew it.
    Camera* MakeCamera(const char* name, Color background, Rect viewport = {0, 0, 1, 1}, float depth = 0) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        camera->SetRect(viewport);
        camera->SetDepth(depth);
        return camera;
    }
    // Each call renders a whole frame, in which translucent images may read their source, so calls
    // here can raise the copy count.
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
    // A second read in the same frame returns the copy already made.
    source->BlurredScreen();
    EXPECT_EQ(1, source->copiesMade());
    world().Tick();
    // Changed after the tick but before the read: green in the result shows that the copy is taken
    // at the moment of reading.
    camera->SetBackgroundColor(Color::green());
    // The copy is 4 by 2, so from (2, 1) only two columns and one row remain of the ten asked for.
    PixelBuffer part = source->ReadRect({2, 1, 10, 10});  // clipped to the copy
    EXPECT_EQ(2, source->copiesMade());
    EXPECT_EQ(2, part.width());
    EXPECT_EQ(1, part.height());
    ExpectColor(Color::green(), part.Get(1, 0), "read");

    source->downsample = 2;
    // The frame already has its copy, so the new downsample needs an explicit invalidation to show
    // now: 8 >> 2 = 2.
    source->Invalidate();
    EXPECT_EQ(2, source->BlurredScreen()->width());
    camera->SetEnabled(false);
    source->Invalidate();
    // With its camera disabled the source has nothing to copy and gives null, which callers must
    // expect.
    EXPECT_EQ(nullptr, source->BlurredScreen());
}

TEST_F(TranslucentSourceTest, AStillSceneIsBlurredOnceAndAChangeBehindOnTheNextFrame) {
    Camera* camera = MakeCamera("Main", Color::blue());
    auto* source = camera->gameObject()->AddComponent<TranslucentImageSource>();
    Canvas* canvas = UiTest::MakeCanvas("Canvas");
    UiTest::MakeRect("Backdrop", canvas->transform(), {0, 0, 8, 4})
        ->AddComponent<TranslucentImage>()
        ->SetSource(source);
    // The tick starts a new frame and so ends the reuse of the last copy; the render then makes
    // the image read its source.
    auto frame = [&] {
        world().Tick();
        return ScreenPixel(1, 1);
    };
    ExpectColor(Color::blue(), frame(), "first");
    const Texture2D* copy = source->BlurredScreen();
    const auto version = copy->updateCount();
    for (int i = 0; i < 4; ++i) ExpectColor(Color::blue(), frame(), "still");
    // One first frame and four still ones make five copies. A copy is taken each frame, but it is
    // blurred only when it differs from the last one.
    EXPECT_EQ(5, source->copiesMade());
    EXPECT_EQ(1, source->blursMade());
    EXPECT_EQ(version, copy->updateCount());  // the copy's texture is not marked changed

    camera->SetBackgroundColor(Color::green());
    // The copy is taken in the frame being drawn, so the change shows without a frame of delay.
    ExpectColor(Color::green(), frame(), "changed");
    EXPECT_EQ(2, source->blursMade());
    EXPECT_NE(version, copy->updateCount());
    frame();
    camera->SetBackgroundColor(Color::blue());  // back to what an older copy was made of
    // Blue was blurred at the start, yet it is blurred again: the comparison is with the latest
    // content, not with a history.
    ExpectColor(Color::blue(), frame(), "back");
    EXPECT_EQ(3, source->blursMade());
    // No invalidation is needed here, since a changed setting is noticed at the next frame's read.
    source->iteration = 0;  // the same scene blurred another way
    ExpectColor(Color::blue(), frame(), "other blur");
    EXPECT_EQ(4, source->blursMade());
    // Forces a new blur even though scene, settings and frame are unchanged.
    source->Invalidate();  // asks for a blur afresh
    source->BlurredScreen();
    EXPECT_EQ(5, source->blursMade());
}

TEST_F(TranslucentSourceTest, ATranslucentImageShowsItsCameraUnderWhatCoversIt) {
    Camera* main = MakeCamera("Main", Color::blue());
    MakeCamera("Cover", Color::red(), {0.5f, 0, 0.5f, 1}, 1);  // the right half, drawn later
    auto* source = main->gameObject()->AddComponent<TranslucentImageSource>();
    Canvas* canvas = UiTest::MakeCanvas("Canvas");
    // The image covers x 4 to 7, exactly the half that the second camera paints red.
    auto* image =
        UiTest::MakeRect("Backdrop", canvas->transform(), {4, 0, 4, 4})->AddComponent<TranslucentImage>();

    ExpectColor(Color::red(), ScreenPixel(6, 2), "no source");
    // An image without a source draws nothing, and a source that no image uses makes no copy.
    EXPECT_EQ(0, source->copiesMade());
    image->SetSource(source);
    // Blue at a pixel where the later camera drew red proves that the image shows its own source's
    // camera, not the screen beneath it.
    ExpectColor(Color::blue(), ScreenPixel(6, 2), "backdrop");
    ExpectColor(Color::blue(), ScreenPixel(1, 2), "left half");
    image->SetColor(Color(1, 1, 1, 0.5f));
    // At alpha 0.5 half of the blue backdrop mixes with half of the red below: (0.5, 0, 0.5).
    ExpectColor(Color(0.5f, 0, 0.5f, 1), ScreenPixel(6, 2), "half");
    source->SetEnabled(false);
    // Disabling the source makes the image stop drawing, so the red cover is visible again.
    ExpectColor(Color::red(), ScreenPixel(6, 2), "source off");
}

}  // namespace
