// Frames filled in row bands on the worker threads: every row once, and the same bytes as one
// band gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffectShaders.h"
#include "engine/render/PostProcessChain.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

class RowBandsTest : public ::testing::Test {
protected:
    void TearDown() override { RowBands::SetCount(m_count); }
    int m_count = RowBands::count();
};

// Detail everywhere, so any misplaced row shows.
std::shared_ptr<Texture2D> Patterned(int w, int h, TextureFormat format) {
    auto t = std::make_shared<Texture2D>(w, h, format);
    PixelBuffer& p = t->pixelBuffer();
    const int ch = p.channels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < ch; ++k)
                p.Row8(y)[x * ch + k] = static_cast<uint8_t>((x * (k + 3) + y * (5 - k)) ^ (x * y >> 3));
    return t;
}

}  // namespace

TEST_F(RowBandsTest, BandsCoverEveryRowOnceInOrderAndABandAskingForBandsRunsInline) {
    for (int bands = 1; bands <= RowBands::kMaxBands; ++bands)
        for (int rows : {1, 17, 100, 1081}) {
            RowBands::SetCount(bands);
            std::vector<std::atomic<int>> seen(static_cast<size_t>(rows));
            std::atomic<int> calls{0}, nested{0};
            RowBands::Run(
                rows,
                [&](int first, int end) {
                    ++calls;
                    ASSERT_LT(first, end);
                    for (int y = first; y < end; ++y) ++seen[static_cast<size_t>(y)];
                    RowBands::Run(
                        8, [&](int a, int b) { nested += b - a; }, 1);
                },
                4);
            for (int y = 0; y < rows; ++y)
                ASSERT_EQ(seen[static_cast<size_t>(y)], 1) << rows << " rows, row " << y;
            EXPECT_EQ(calls, std::min(bands, std::max(1, rows / 4))) << rows << " rows in " << bands;
            EXPECT_EQ(nested, 8 * calls);
        }
    int first = -1, end = -1;
    RowBands::BandRows(1081, 4, 3, first, end);
    EXPECT_EQ(first, 810);
    EXPECT_EQ(end, 1081);
}

TEST_F(RowBandsTest, APanoramaFrameWithASpriteIsTheSameInOneBandAndInFour) {
    struct Case {
        TextureFormat format;
        Vector3 euler;  // pitch, heading, roll
        int w, h;
    };
    const Case cases[] = {{TextureFormat::RGB24, {0, 35, 0}, 333, 201},  // level: mirrored halves
                          {TextureFormat::RGBA32, {-20, 10, 7}, 320, 180},
                          {TextureFormat::RGB24, {80, 0, 0}, 64, 400}};  // near the pole, past the sprite
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetFieldOfView(60);
    // A translucent sprite in front of the camera, turned, over the sky.
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(
        Sprite::Create(Patterned(40, 30, TextureFormat::RGBA32), Rect(0, 0, 40, 30), {0.5f, 0.5f}, 20));
    sprite->transform()->SetPosition({0.2f, 0.1f, 3});
    sprite->transform()->SetRotation(Quaternion::Euler(10, 20, 30));
    for (const Case& c : cases) {
        RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(Patterned(512, 256, c.format)));
        cam->SetTargetTexture(std::make_shared<RenderTexture>(c.w, c.h));
        cam->transform()->SetRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
        std::vector<std::vector<uint8_t>> frames;
        // Three frames each: the second keeps the view's positions, the third reads them back.
        for (int bands : {1, 4})
            for (int f = 0; f < 3; ++f) {
                RowBands::SetCount(bands);
                SoftwareRenderer::Render(*cam);
                frames.push_back(cam->targetTexture()->pixelBuffer().bytes());
            }
        for (size_t i = 1; i < frames.size(); ++i)
            EXPECT_TRUE(frames[i] == frames[0]) << c.w << "x" << c.h << " frame " << i;
    }
}

TEST_F(RowBandsTest, TheBoxBlurIsTheClampedBoxAverageInAnyNumberOfBands) {
    struct Case {
        TextureFormat format;
        int radius;
    };
    // RGBA and RGB rows; a window wider than the picture clamps at both edges at once.
    const Case cases[] = {{TextureFormat::RGBA32, 4}, {TextureFormat::RGB24, 1}, {TextureFormat::RGBA32, 30}};
    const int w = 37, h = 53;
    for (const Case& c : cases) {
        const int radius = c.radius, window = 2 * radius + 1;
        auto source = Patterned(w, h, c.format);
        const int ch = source->pixelBuffer().channels();
        // Rows, then columns, each average rounded to the nearest byte; edges repeat.
        std::vector<int> pass(static_cast<size_t>(w) * h * ch), want(pass.size());
        const std::vector<uint8_t>& in = source->pixelBuffer().bytes();
        auto at = [&](int x, int y, int k) { return (static_cast<size_t>(y) * w + x) * ch + k; };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < ch; ++k) {
                    int sum = 0;
                    for (int i = -radius; i <= radius; ++i) sum += in[at(std::clamp(x + i, 0, w - 1), y, k)];
                    pass[at(x, y, k)] = (sum + window / 2) / window;
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < ch; ++k) {
                    int sum = 0;
                    for (int i = -radius; i <= radius; ++i)
                        sum += pass[at(x, std::clamp(y + i, 0, h - 1), k)];
                    want[at(x, y, k)] = (sum + window / 2) / window;
                }
        for (int bands : {1, 3, 4}) {
            RowBands::SetCount(bands);
            Texture2D picture(w, h, c.format);
            picture.pixelBuffer() = source->pixelBuffer();
            PostProcessChain::BoxBlur(picture, radius);
            const std::vector<uint8_t>& got = picture.pixelBuffer().bytes();
            int wrong = 0;
            for (size_t i = 0; i < got.size(); ++i) wrong += got[i] != want[i];
            EXPECT_EQ(wrong, 0) << ch << " channels, radius " << radius << ", " << bands << " bands";
        }
    }
}

TEST_F(RowBandsTest, TheCameraModePassesAreTheSameInOneBandAndInFour) {
    auto source = Patterned(321, 203, TextureFormat::RGBA32);
    auto history = Patterned(321, 203, TextureFormat::RGBA32);
    history->pixelBuffer().Fill(Color(0.3f, 0.6f, 0.2f, 1));
    std::vector<std::vector<uint8_t>> results;
    for (int bands : {1, 4}) {
        RowBands::SetCount(bands);
        Texture2D picture(321, 203, TextureFormat::RGBA32);
        PostEffectShaders::LongExposureBlend(*source, history.get(), 0.7f, picture);
        PostEffectShaders::ZoomBlur(picture, 10, 5, {30, -20}, 1920, picture);  // in place, from a snapshot
        PostProcessChain::ApplyPostExposure(picture, -0.64f);
        PostProcessChain::ApplyFilmGrain(picture, 0.3f, 17);
        results.push_back(picture.pixelBuffer().bytes());
    }
    EXPECT_TRUE(results[0] == results[1]);
    EXPECT_FALSE(results[0] == source->pixelBuffer().bytes());
}

// The zoom blur does RGBA rows eight pixels at a time where the processor can and the rest one by
// one: a pixel blurs alike either way. Two pictures of one pattern and one focus, 16 and 11 wide:
// columns 8 to 10 are in an eight-pixel group of the first and left over in the second.
TEST_F(RowBandsTest, ZoomBlurBlursAPixelAlikeInAGroupOfEightOrLeftOver) {
    constexpr int h = 9;
    constexpr float focusX = 6.0f;  // from the left edge, in both
    auto blurred = [&](int w) {
        auto source = Patterned(w, h, TextureFormat::RGBA32);
        Texture2D out(w, h, TextureFormat::RGBA32);
        PostEffectShaders::ZoomBlur(*source, 40, 5, {focusX - w * 0.5f, 1.5f}, 0, out);
        return out.pixelBuffer();
    };
    const PixelBuffer wide = blurred(16), narrow = blurred(11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 11; ++x) EXPECT_EQ(wide.Get32(x, y), narrow.Get32(x, y)) << x << "," << y;
    // The blur did move pixels.
    EXPECT_NE(wide.Get32(15, 0), Patterned(16, h, TextureFormat::RGBA32)->pixelBuffer().Get32(15, 0));
}

// RGBA rows take their grain eight pixels at a time where the processor can, RGB rows one by one:
// both move the colour channels of a picture alike, and alpha stays.
TEST_F(RowBandsTest, FilmGrainMovesRgbAndRgbaPicturesAlike) {
    constexpr int w = 53, h = 9;  // rows leave pixels over after groups of eight
    auto rgba = Patterned(w, h, TextureFormat::RGBA32);
    Texture2D rgb(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                rgb.pixelBuffer().Row8(y)[x * 3 + k] = rgba->pixelBuffer().Row8(y)[x * 4 + k];
    const std::vector<uint8_t> before = rgba->pixelBuffer().bytes();
    for (float intensity : {0.3f, 1.0f}) {
        Texture2D a(w, h, TextureFormat::RGBA32), b(w, h, TextureFormat::RGB24);
        a.pixelBuffer() = rgba->pixelBuffer();
        b.pixelBuffer() = rgb.pixelBuffer();
        PostProcessChain::ApplyFilmGrain(a, intensity, 23);
        PostProcessChain::ApplyFilmGrain(b, intensity, 23);
        int wrong = 0, moved = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* pa = a.pixelBuffer().Row8(y) + x * 4;
                const uint8_t* pb = b.pixelBuffer().Row8(y) + x * 3;
                for (int k = 0; k < 3; ++k) wrong += pa[k] != pb[k];
                wrong += pa[3] != before[(static_cast<size_t>(y) * w + x) * 4 + 3];
                moved += pa[0] != before[(static_cast<size_t>(y) * w + x) * 4];
            }
        EXPECT_EQ(wrong, 0) << intensity;
        EXPECT_GT(moved, w * h / 2) << intensity;
    }
}
