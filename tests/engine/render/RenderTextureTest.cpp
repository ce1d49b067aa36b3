/*
 * Checks software render targets through what they do to pixels and to static state. Temporary
 * targets go through acquire, release and reacquire, with the in-use count tracking the ones
 * handed out. The copying tests read exact pixels back from the destination's buffer, and refused
 * calls are recognised by the errors a LogCapture collects. The active target is shared by Blit,
 * SetActive and Clear, so the tests that set it put it back to null at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

TEST(RenderTextureTest, TemporaryTargetsComeBackFromThePool) {
    auto a = RenderTexture::GetTemporary(8, 4, 0, RenderTextureFormat::ARGB32);
    auto b = RenderTexture::GetTemporary(8, 4, 0, RenderTextureFormat::ARGB32);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isTemporary());
    EXPECT_EQ(2, RenderTexture::temporaryInUseCount());
    // Releasing only returns the target to the pool. The local pointer a still refers to it, which
    // is what lets the next acquisition be compared by identity.
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(1, RenderTexture::temporaryInUseCount());
    // The same size, depth and format is served by the released one; anything else is new.
    EXPECT_EQ(a, RenderTexture::GetTemporary(8, 4, 0, RenderTextureFormat::ARGB32));
    auto deeper = RenderTexture::GetTemporary(8, 4, 24, RenderTextureFormat::ARGB32);
    EXPECT_NE(a, deeper);
    EXPECT_EQ(24, deeper->depth());
    // One release per outstanding acquisition: a was handed out again after its first release, so
    // three targets are in use here and the count falls from 3 to 0.
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    RenderTexture::ReleaseTemporary(deeper);
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());

    // Capture starts after the valid releases, so the two errors counted belong to the two refused
    // ones: a target that never came from the pool, and one already returned.
    LogCapture log;
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(2, 2));
    RenderTexture::ReleaseTemporary(a);  // twice
    EXPECT_EQ(2u, log.Count(LogType::Error));
}

TEST(RenderTextureTest, FormatsChooseEightBitOrFloatStorage) {
    EXPECT_EQ(PixelLayout::RGBA8,
              RenderTexture(1, 1, 0, RenderTextureFormat::Default).pixelBuffer().layout());
    EXPECT_EQ(PixelLayout::RGBA8, RenderTexture(1, 1, 0, RenderTextureFormat::ARGB32).pixelBuffer().layout());
    EXPECT_EQ(PixelLayout::RGBAF,
              RenderTexture(1, 1, 0, RenderTextureFormat::DefaultHDR).pixelBuffer().layout());
    EXPECT_EQ(TextureWrapMode::Clamp, RenderTexture(1, 1).wrapMode);
}

TEST(RenderTextureTest, BlitCopiesStretchesOrRunsTheMaterialAndActivatesTheTarget) {
    Texture2D src(2, 1, TextureFormat::RGBA32);
    src.SetPixels({Color::red(), Color::blue()});
    src.wrapMode = TextureWrapMode::Clamp;

    auto same = std::make_shared<RenderTexture>(2, 1);
    Graphics::Blit(src, same);
    EXPECT_EQ(same, RenderTexture::active());
    EXPECT_EQ(Color::blue(), same->pixelBuffer().Get(1, 0));

    // The stretched blend gives 0.75 and 0.25, which fall between byte steps (191.25 and 63.75 of
    // 255), hence a float target.
    auto wide = std::make_shared<RenderTexture>(4, 1, 0, RenderTextureFormat::ARGBFloat);
    src.filterMode = FilterMode::Point;
    Graphics::Blit(src, wide);
    // Target pixel 1 has its centre at u = 1.5 / 4 = 0.375, which is 0.75 texels into the source
    // and so in texel 0, red. Pixel 2 lands at 1.25, in texel 1, blue.
    EXPECT_EQ(Color::red(), wide->pixelBuffer().Get(1, 0));
    EXPECT_EQ(Color::blue(), wide->pixelBuffer().Get(2, 0));
    src.filterMode = FilterMode::Bilinear;
    Graphics::Blit(src, wide);
    // Bilinear measures from texel centres: 0.75 - 0.5 = 0.25, so the pixel takes three quarters
    // of red and one quarter of blue.
    EXPECT_EQ(Color(0.75f, 0, 0.25f, 1), wide->pixelBuffer().Get(1, 0));

    Material invert("Invert", [](const Texture& s, Vector2 uv) {
        Color c = s.Sample(uv.x, uv.y);
        return Color(1 - c.r, 1 - c.g, 1 - c.b, c.a);
    });
    Graphics::Blit(src, same, invert);
    // Source and target are both two wide here, so pixel 0 samples exactly at the centre of the
    // red texel and bilinear filtering mixes in no blue before the inversion.
    EXPECT_EQ(Color(0, 1, 1, 1), same->pixelBuffer().Get(0, 0));
    RenderTexture::SetActive(nullptr);
}

TEST(RenderTextureTest, CopyTextureCopiesRegionsExactlyAndRefusesBadOnes) {
    Texture2D src(4, 4);
    src.SetPixel(2, 3, Color::green());
    Texture2D dst(2, 2);
    // The arguments are source, element, mip, x, y, width, height, then destination, element, mip,
    // x, y. Source pixel (2, 3) lies at (0, 1) within the block starting at (2, 2), so it arrives
    // at (0, 1).
    Graphics::CopyTexture(src, 0, 0, 2, 2, 2, 2, dst, 0, 0, 0, 0);
    EXPECT_EQ(Color::green(), dst.GetPixel(0, 1));

    struct Case {
        int srcX, srcY, w, h, dstX, dstY, mip;
        const char* error;
    } bad[] = {
        {3, 0, 2, 2, 0, 0, 0, "not fitting in source"},
        {0, 0, 2, 2, 1, 0, 0, "not fitting in destination"},
        {0, 0, 1, 1, 0, 0, 1, "invalid element or mip level"},
    };
    // Each case breaks one rule: 3 + 2 passes the source width of 4, 1 + 2 passes the destination
    // width of 2, and mip 1 is asked of a source that has no such level. A fresh capture per case
    // keeps an earlier message from satisfying a later check.
    for (const Case& k : bad) {
        LogCapture log;
        Graphics::CopyTexture(src, 0, k.mip, k.srcX, k.srcY, k.w, k.h, dst, 0, 0, k.dstX, k.dstY);
        EXPECT_TRUE(log.Contains(LogType::Error, k.error)) << k.error;
    }
    LogCapture log;
    Graphics::CopyTexture(src, dst);
    EXPECT_TRUE(log.Contains(LogType::Error, "mismatching texture sizes"));
    // The green pixel from the first copy is still there, so a refused copy leaves the destination
    // as it was.
    EXPECT_EQ(Color::green(), dst.GetPixel(0, 1));
}

TEST(RenderTextureTest, ClearFillsTheActiveTargetOnly) {
    auto a = std::make_shared<RenderTexture>(2, 2);
    auto b = std::make_shared<RenderTexture>(2, 2);
    RenderTexture::SetActive(a);
    GL::Clear(true, true, Color(0, 0, 0, 0));
    GL::Clear(true, true, Color::red());
    EXPECT_EQ(Color::red(), a->pixelBuffer().Get(1, 1));
    EXPECT_EQ(Color(), b->pixelBuffer().Get(1, 1));
    // The second flag selects the colour buffer. With it off, the blue is ignored and the red
    // stays.
    GL::Clear(true, false, Color::blue());
    EXPECT_EQ(Color::red(), a->pixelBuffer().Get(1, 1));
    RenderTexture::SetActive(nullptr);
}
