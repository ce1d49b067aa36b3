// The snapshot's picture: the blurred copy upscaled to the view's size and blended with the sharp
// render by the blur overlay's alpha.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/Photography/PhotographySnapController.h"
#include "tests/FreshWorld.h"

namespace {

using Engine::Color32;
using Engine::Texture2D;
using Tarn::PhotographySystem::PhotographySnapController;

std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), c));
    t->Apply();
    return t;
}

// The seed fixes the sequence, so a failing picture comes back the same on the next run. Braced
// initialisation evaluates from left to right, which also fixes which draw becomes red, green,
// blue or alpha; the cast keeps the low eight bits of a draw.
std::shared_ptr<Texture2D> Noise(int w, int h, unsigned seed) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::mt19937 rng(seed);
    std::vector<Color32> px(static_cast<size_t>(w * h));
    for (Color32& c : px)
        c = Color32{static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                    static_cast<uint8_t>(rng())};
    t->SetPixels32(px);
    t->Apply();
    return t;
}

class SnapPictureTest : public TarnTest::FreshWorld {};

TEST_F(SnapPictureTest, TheBlendKeepsTheSharpTheMidOrTheBlurredPixelsExactly) {
    auto blurred = Filled(3, 2, Color32{200, 100, 50, 255});
    auto sharp = Filled(3, 2, Color32{0, 50, 250, 55});
    // The colours are chosen so that the halves are whole numbers and rounding plays no part: 200
    // and 0 give 100, 255 and 55 give 155. The alpha channel is blended like the others. Weights
    // of -1 and 2 must act as 0 and 1.
    struct Case {
        float alpha;
        Color32 expected;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 50, 250, 55}},
                                           {0.5f, {100, 75, 150, 155}},
                                           {1, {200, 100, 50, 255}},
                                           {-1, {0, 50, 250, 55}},
                                           {2, {200, 100, 50, 255}}}) {
        auto out = PhotographySnapController::BlendTextures(*blurred, *sharp, c.alpha);
        ASSERT_EQ(out->width(), 3);
        ASSERT_EQ(out->height(), 2);
        for (const Color32& p : out->GetPixels32()) EXPECT_EQ(p, c.expected) << "alpha " << c.alpha;
    }
}

TEST_F(SnapPictureTest, PicturesOfDifferentSizesAreRefused) {
    // The widths agree, so the difference in height alone has to be enough for the refusal.
    auto a = Filled(4, 2, Color32{});
    auto b = Filled(4, 3, Color32{});
    try {
        PhotographySnapController::BlendTextures(*a, *b, 0.5f);
        // Reached if the call returns without throwing. Another exception type would pass this
        // handler by and fail the test as well.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Textures must be of the same size to blend.");
    }
}

TEST_F(SnapPictureTest, TheUpscaleStretchesBilinearlyAndGivesItsTargetBack) {
    auto small = std::make_shared<Texture2D>(2, 1);
    small->SetPixels32({Color32{0, 0, 0, 255}, Color32{200, 200, 200, 255}});
    small->Apply();
    // The source asks for point sampling, which would give a hard step of four dark and four light
    // pixels. The upscale has to filter bilinearly all the same and leave this setting as it found
    // it.
    small->filterMode = Engine::FilterMode::Point;
    // Keeps both ends of the ramp flat. With a repeating wrap the first pixel would mix in the
    // light one from the other side and come out as 75.
    small->wrapMode = Engine::TextureWrapMode::Clamp;
    // Compared with the count at the end rather than with zero, so targets already in use
    // elsewhere do not matter.
    int before = Engine::RenderTexture::temporaryInUseCount();
    auto big = PhotographySnapController::UpscaleTexture(small, 8, 4);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width(), 8);
    EXPECT_EQ(big->height(), 4);
    std::vector<Color32> px = big->GetPixels32();
    std::vector<int> row;
    for (int x = 0; x < 8; ++x) row.push_back(px[static_cast<size_t>(x)].r);
    // Output pixel x samples the source at (x + 0.5)·2/8 - 0.5. For x = 2 that is 0.125, so 25;
    // for x = 3 it is 0.375, so 75; x = 0 and x = 1 fall before the first pixel centre and are
    // clamped to 0.
    EXPECT_EQ(row, (std::vector<int>{0, 0, 25, 75, 125, 175, 200, 200})) << "a ramp between the two pixels";
    EXPECT_EQ(small->filterMode, Engine::FilterMode::Point) << "the source keeps its filter";
    EXPECT_EQ(Engine::RenderTexture::temporaryInUseCount(), before);
}

// The upscale and the blend work on the pictures' bytes; they store what the blit through a
// temporary target and the per-pixel lerp of Color32 stored.
TEST_F(SnapPictureTest, TheUpscaleAndTheBlendStoreTheBytesOfTheBlitAndThePerPixelLerp) {
    auto small = Noise(30, 17, 3);  // a new texture wraps by repeating, as the cut of the copy does
    // 121 by 67 is no whole multiple of 30 by 17, so the sampling fractions vary across the
    // picture instead of repeating in a short pattern.
    auto big = PhotographySnapController::UpscaleTexture(small, 121, 67);
    // Set after the upscale and for the reference blit alone, which samples with the texture's own
    // filter.
    small->filterMode = Engine::FilterMode::Bilinear;
    auto target = Engine::RenderTexture::GetTemporary(121, 67);
    Engine::Graphics::Blit(*small, target);
    EXPECT_EQ(big->pixelBuffer().bytes(), target->pixelBuffer().bytes());
    Engine::RenderTexture::ReleaseTemporary(target);

    auto sharp = Noise(121, 67, 4);
    for (float alpha : {0.0f, 0.5f, 0.3f, 1.0f, 0.875f}) {
        // Copied anew for each weight, because the loop below reads the sharp pixel from this
        // vector and then overwrites it with the blend.
        std::vector<Color32> want = sharp->GetPixels32();
        const std::vector<Color32> blurred = big->GetPixels32();
        // The reference result for one channel: interpolate in float, round to nearest with halves
        // away from zero, then clamp to a byte. For s = 10, b = 13 and a weight of 0.5 the value
        // 11.5 becomes 12. The comparison is exact, so a blend that truncates would fail.
        auto mix = [alpha](uint8_t s, uint8_t b) {
            const float v = static_cast<float>(s) + alpha * (static_cast<float>(b) - static_cast<float>(s));
            return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        };
        for (size_t i = 0; i < want.size(); ++i)
            want[i] = Color32{mix(want[i].r, blurred[i].r), mix(want[i].g, blurred[i].g),
                              mix(want[i].b, blurred[i].b), mix(want[i].a, blurred[i].a)};
        EXPECT_EQ(PhotographySnapController::BlendTextures(*big, *sharp, alpha)->GetPixels32(), want)
            << "alpha " << alpha;
    }
}

}  // namespace
