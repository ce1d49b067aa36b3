// The whole-picture byte paths against the per-pixel paths they stand in for: the resample against
// a plain blit into a render texture, the mix against the rounded float lerp of every byte pair,
// and the blurred copy of 8-bit pixels against the same pixels as floats. Each must give the same
// bytes, with the wide paths and without.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/PixelResample.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/render/WidePaths.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

// The wide paths are one process-wide switch and the loops below finish with it off, so it is
// turned on again after each test, also when an ASSERT ends a test early.
class PixelResampleTest : public TarnTest::FreshWorld {
protected:
    void TearDown() override { WidePaths::SetEnabled(true); }
};

// Random bytes in all four channels, alpha included. The seed fixes the sequence, and a braced
// list is evaluated left to right, so a failing case gives the same picture on the next run. Each
// value keeps the low 8 bits of its draw.
std::shared_ptr<Texture2D> Noise(int w, int h, unsigned seed) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::mt19937 rng(seed);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (Color32& c : px)
        c = Color32{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                    static_cast<uint8_t>(rng())};
    t->SetPixels32(px);
    return t;
}

TEST_F(PixelResampleTest, TheResampleStoresWhatAPlainBlitStores) {
    struct Case {
        int sw, sh, w, h;
        TextureWrapMode wrap;
        FilterMode filter;
    };
    // With 7 pixels spread over 29, the centre of output pixel 0 lies at 0.5 * 7 / 29 = 0.12
    // source pixels, short of the first source centre at 0.5. Bilinear filtering then reaches over
    // the edge, which is where Repeat and Clamp differ.
    const std::vector<Case> cases = {
        {7, 5, 29, 13, TextureWrapMode::Repeat, FilterMode::Bilinear},  // the shot's upscale, edges wrapping
        {7, 5, 29, 13, TextureWrapMode::Clamp, FilterMode::Bilinear},
        {6, 4, 31, 17, TextureWrapMode::Mirror, FilterMode::Trilinear},
        {16, 9, 5, 3, TextureWrapMode::Clamp, FilterMode::Bilinear},  // shrinking
        {1, 1, 9, 4, TextureWrapMode::Repeat, FilterMode::Bilinear},
        {7, 5, 29, 13, TextureWrapMode::Repeat, FilterMode::Point},
        {120, 68, 480, 271, TextureWrapMode::Repeat, FilterMode::Bilinear},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        auto source = Noise(c.sw, c.sh, seed++);
        source->wrapMode = c.wrap;
        source->filterMode = c.filter;
        auto blitted = RenderTexture::GetTemporary(c.w, c.h);
        Graphics::Blit(*source, blitted);
        // One blitted picture is the reference for both settings, so wide and narrow are also held
        // equal to each other.
        for (bool wide : {true, false}) {
            WidePaths::SetEnabled(wide);
            ASSERT_TRUE(PixelResample::CanResample(*source));
            PixelBuffer out(c.w, c.h, PixelLayout::RGBA8);
            PixelResample::Resample(*source, c.filter, out);
            EXPECT_EQ(out.bytes(), blitted->pixelBuffer().bytes())
                << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h << " wrap " << static_cast<int>(c.wrap)
                << " filter " << static_cast<int>(c.filter) << (wide ? " wide" : " narrow");
        }
        // Given back only after both comparisons, since a released temporary may be handed out
        // again.
        RenderTexture::ReleaseTemporary(blitted);
    }
    EXPECT_FALSE(PixelResample::CanResample(Texture2D(2, 2, TextureFormat::RGBAFloat)));
}

TEST_F(PixelResampleTest, TheMixRoundsEveryBytePairAsTheFloatLerpDoes) {
    // Every (sharp, blurred) pair of bytes once: 65536 channels.
    PixelBuffer sharp(128, 128, PixelLayout::RGBA8), blurred(128, 128, PixelLayout::RGBA8);
    // A row holds 128 * 4 = 512 bytes, so i runs through the buffer in storage order. For i = 1000
    // that is row 1, byte 488, with sharp 1000 >> 8 = 3 and blurred 1000 & 255 = 232.
    for (int i = 0; i < 65536; ++i) {
        const int y = i / 512, at = i % 512;
        sharp.Row8(y)[at] = static_cast<uint8_t>(i >> 8);
        blurred.Row8(y)[at] = static_cast<uint8_t>(i & 255);
    }
    for (float t : {0.0f, 1.0f, 0.5f, 0.25f, 1.0f / 3.0f, 0.7f, 0.001f, 0.999f, 0.123456f}) {
        std::vector<uint8_t> want(65536);
        for (int i = 0; i < 65536; ++i) {
            const float s = static_cast<float>(i >> 8), b = static_cast<float>(i & 255);
            // Halves round away from zero: the pair (0, 1) at t 0.5 gives 0.5 and is stored as 1.
            // The pair (3, 232) at 0.25 gives 60.25 and is stored as 60.
            want[static_cast<size_t>(i)] =
                static_cast<uint8_t>(std::clamp(std::lround(s + t * (b - s)), 0L, 255L));
        }
        for (bool wide : {true, false}) {
            WidePaths::SetEnabled(wide);
            PixelBuffer out(128, 128, PixelLayout::RGBA8);
            PixelResample::Mix(sharp, blurred, t, out);
            EXPECT_EQ(out.bytes(), want) << "t " << t << (wide ? " wide" : " narrow");
        }
    }
}

TEST_F(PixelResampleTest, TheBlurredCopyOfBytesIsTheCopyOfTheSameFloats) {
    auto bytes = Noise(37, 23, 7);
    PixelBuffer floats(37, 23, PixelLayout::RGBAF);
    // The floats are read through Get from the very bytes they are compared with, so both blurs
    // start from equal colours.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) floats.Set(x, y, bytes->pixelBuffer().Get(x, y));
    for (int downsample : {0, 1, 2, 3})
        for (int iterations : {0, 1, 2}) {
            PixelBuffer a, b;
            // The region starts at (2, 1), not at the origin, so an offset applied for one pixel
            // layout but not the other would show up as different bytes.
            TranslucentImageSource::Blur(bytes->pixelBuffer(), {2, 1, 33, 21}, downsample, iterations, a);
            TranslucentImageSource::Blur(floats, {2, 1, 33, 21}, downsample, iterations, b);
            EXPECT_EQ(a.bytes(), b.bytes()) << "downsample " << downsample << " iterations " << iterations;
        }
}

}  // namespace
