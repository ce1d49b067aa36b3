/*
 * Exercises CPU-side pixel access: writing colours in several formats, reading them back singly,
 * in blocks, past the edges and between texel centres, and copying them from a render texture.
 * Each test builds its own tiny texture or buffer, so expected values can be worked out by hand.
 * Illegal sizes, regions and access to an unreadable texture are checked through the exceptions
 * they raise. The active render texture is set through a static call and outlives a test's locals,
 * so the test that sets it puts it back to null.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderExceptions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {
// The default tolerance is far below one 8-bit step (1/255, about 0.0039), so a channel stored one
// byte off fails.
void ExpectColor(Color expected, Color actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.r, actual.r, tolerance);
    EXPECT_NEAR(expected.g, actual.g, tolerance);
    EXPECT_NEAR(expected.b, actual.b, tolerance);
    EXPECT_NEAR(expected.a, actual.a, tolerance);
}
}  // namespace

TEST(TextureTest, PixelsKeepTheFormatsPrecision) {
    // 0.2 * 255 = 51 and 0.6 * 255 = 153 are whole bytes, while 1.7 and -0.2 fall outside the byte
    // range and show whether a format clamps.
    const Color c{0.2f, 1.7f, -0.2f, 0.6f};
    struct Case {
        TextureFormat format;
        // Channels a format lacks read back as 0 for colour and 1 for alpha, as RFloat shows.
        Color expected;
    } cases[] = {
        // 8-bit channels are clamped and rounded; RGB has no alpha.
        {TextureFormat::RGBA32, Color(Color32{51, 255, 0, 153})},
        {TextureFormat::ARGB32, Color(Color32{51, 255, 0, 153})},
        {TextureFormat::RGB24, Color(Color32{51, 255, 0, 255})},
        {TextureFormat::RGBAFloat, c},
        {TextureFormat::RFloat, {0.2f, 0, 0, 1}},
    };
    for (const Case& k : cases) {
        Texture2D t(2, 2, k.format);
        t.SetPixel(1, 0, c);
        ExpectColor(k.expected, t.GetPixel(1, 0));
    }
}

TEST(TextureTest, OutOfRangeReadsFollowTheWrapMode) {
    Texture2D t(3, 1, TextureFormat::RGBAFloat);
    // Each red equals its own x, so the value read names the texel that was picked.
    t.SetPixels({Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(2, 0, 0, 1)});
    // Clamped or repeated, x = 5 would land on texel 2 and turn its red from 2 to 1, which the
    // cases below would notice.
    t.SetPixel(5, 0, Color::white());  // ignored
    struct Case {
        TextureWrapMode mode;
        int x;
        // Mirror repeats the edge texel: from x = 0 a width of 3 reads 0 1 2 2 1 0, so 3 gives 2
        // and 5 gives 0. To the left, -1 gives 0 and -2 gives 1.
        float red;
    } cases[] = {
        {TextureWrapMode::Repeat, 3, 0},  {TextureWrapMode::Repeat, -1, 2}, {TextureWrapMode::Clamp, 7, 2},
        {TextureWrapMode::Clamp, -4, 0},  {TextureWrapMode::Mirror, 3, 2},  {TextureWrapMode::Mirror, 5, 0},
        {TextureWrapMode::Mirror, -1, 0}, {TextureWrapMode::Mirror, -2, 1},
    };
    for (const Case& k : cases) {
        t.wrapMode = k.mode;
        EXPECT_FLOAT_EQ(k.red, t.GetPixel(k.x, 0).r) << "mode " << static_cast<int>(k.mode) << " x " << k.x;
    }
}

TEST(TextureTest, BilinearReadsBlendTheFourNearestTexels) {
    Texture2D t(2, 1, TextureFormat::RGBAFloat);
    t.SetPixels({Color(0, 0, 0, 1), Color(1, 0, 0, 1)});
    t.wrapMode = TextureWrapMode::Clamp;
    // Texel centres lie at u = 0.25 and 0.75. Halfway between them gives 0.5, and 0.375 is a
    // quarter of the way, giving 0.25.
    EXPECT_FLOAT_EQ(0.5f, t.GetPixelBilinear(0.5f, 0.5f).r);
    EXPECT_FLOAT_EQ(0.0f, t.GetPixelBilinear(0.25f, 0.5f).r);  // a texel centre
    EXPECT_FLOAT_EQ(0.25f, t.GetPixelBilinear(0.375f, 0.5f).r);
    t.filterMode = FilterMode::Point;
    // 0.6 * 2 = 1.2 falls in texel 1. A blend would have given 0.7, so an exact 1 proves that the
    // filter mode is obeyed.
    EXPECT_FLOAT_EQ(1.0f, t.Sample(0.6f, 0.5f).r);
}

TEST(TextureTest, BlocksAreRowsFromTheBottomAndMustLieInside) {
    Texture2D t(3, 2);
    // The block fills x first, then y: red (1, 0), green (2, 0), blue (1, 1), white (2, 1).
    t.SetPixels(1, 0, 2, 2, {Color::red(), Color::green(), Color::blue(), Color::white()});
    EXPECT_EQ(Color::blue(), t.GetPixel(1, 1));
    std::vector<Color> block = t.GetPixels(1, 0, 2, 2);
    ASSERT_EQ(4u, block.size());
    EXPECT_EQ(Color::green(), block[1]);
    // Columns 2 and 3 are asked for, but the width is 3. A region outside the texture and a wrong
    // number of colours raise different exceptions.
    EXPECT_THROW(t.GetPixels(2, 0, 2, 1), TextureRegionException);
    EXPECT_THROW(t.SetPixels(0, 0, 2, 2, {Color::red()}), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST(TextureTest, AppliedAsNoLongerReadableRefusesCpuAccess) {
    Texture2D t(2, 2);
    // The second argument gives up the CPU copy; reads and writes throw from then on.
    t.Apply(false, true);
    EXPECT_FALSE(t.isReadable());
    EXPECT_THROW(t.GetPixel(0, 0), TextureNotReadableException);
    EXPECT_THROW(t.SetPixel(0, 0, Color::red()), TextureNotReadableException);
    EXPECT_THROW(t.GetPixels32(), TextureNotReadableException);
}

TEST(TextureTest, ReadPixelsCopiesFromTheActiveRenderTextureAndClipsWithAnError) {
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->pixelBuffer().Fill(Color::blue());
    rt->pixelBuffer().Set(1, 2, Color::red());
    RenderTexture::SetActive(rt);
    Texture2D t(2, 2);
    {
        LogCapture log;
        // Source (1, 2) lands on (0, 0) and source (2, 3) on (1, 1), hence red and blue below.
        t.ReadPixels(Rect(1, 2, 2, 2), 0, 0);
        EXPECT_EQ(0u, log.Count(LogType::Error));
    }
    EXPECT_EQ(Color::red(), t.GetPixel(0, 0));
    EXPECT_EQ(Color::blue(), t.GetPixel(1, 1));

    Texture2D small(2, 2);
    LogCapture log;
    small.ReadPixels(Rect(3, 3, 2, 2), 0, 0);  // only (3, 3) lies inside the source
    EXPECT_TRUE(log.Contains(LogType::Error, "Trying to read pixel out of bounds"));
    EXPECT_EQ(Color::blue(), small.GetPixel(0, 0));
    // Destination texels whose source lies outside are left as a new texture has them.
    EXPECT_EQ(Color(), small.GetPixel(1, 1));
    RenderTexture::SetActive(nullptr);
}

TEST(TextureTest, FillSetsEveryPixelOfEveryLayout) {
    struct Case {
        PixelLayout layout;
        int width, height;
        Color colour;
    };
    const Case cases[] = {
        {PixelLayout::RGBA8, 7, 5, {0.2f, 0.2f, 0.2f, 0.2f}},  // every byte equal
        {PixelLayout::RGBA8, 33, 3, {1, 0.5f, 0, 1}},
        {PixelLayout::RGB8, 5, 9, {0, 0.25f, 1, 1}},  // three bytes a pixel: odd pattern length
        {PixelLayout::RGBAF, 6, 4, {0.3f, 0.6f, 0.9f, 0.5f}},
        {PixelLayout::RF, 1, 1, {0.7f, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        PixelBuffer buffer(c.width, c.height, c.layout);
        buffer.Fill(c.colour);
        Color first = buffer.Get(0, 0);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                Color got = buffer.Get(x, y);
                // Compared exactly, with no tolerance, because a fill must give each pixel the
                // same stored value. The check on red after the loops ties that value to the
                // requested colour, within one 8-bit step.
                ASSERT_TRUE(got.r == first.r && got.g == first.g && got.b == first.b && got.a == first.a)
                    << "layout " << static_cast<int>(c.layout) << " at " << x << "," << y;
            }
        EXPECT_NEAR(c.colour.r, first.r, 1.0 / 255);
    }
}

TEST(TextureTest, ReinitializeChangesSizeAndFormatAndClears) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color::red());
    ASSERT_TRUE(t.Reinitialize(5, 3, TextureFormat::RGB24, true));
    EXPECT_EQ(5, t.width());
    EXPECT_EQ(3, t.height());
    EXPECT_EQ(TextureFormat::RGB24, t.format());
    // RGB24 stores no alpha and reads it as 1, so a cleared pixel equals opaque black.
    EXPECT_EQ(Color::black(), t.GetPixel(0, 0));
    EXPECT_EQ(3, t.mipmapCount());  // 5, 2, 1
    // A zero width is reported by the return value here, whereas the constructor throws for it.
    EXPECT_FALSE(t.Reinitialize(0, 3));
}
