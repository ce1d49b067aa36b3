#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderExceptions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/Screen.h"
#include "game/Utilities/TextureConverter.h"

using namespace Engine;
namespace TC = Tarn::TextureConverter;

namespace {
// A 6 x 4 target whose every pixel has its own colour.
std::shared_ptr<RenderTexture> Numbered() {
    auto rt = std::make_shared<RenderTexture>(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            rt->pixelBuffer().Set32(x, y, Color32{uint8_t(x * 40), uint8_t(y * 60), 7, 255});
    return rt;
}

class TextureConverterTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SystemInfo::SetCopyTextureSupport(GetParam() ? CopyTextureSupport::Basic : CopyTextureSupport::None);
    }
    void TearDown() override { SystemInfo::SetCopyTextureSupport(CopyTextureSupport::Basic); }
};
}  // namespace

TEST_P(TextureConverterTest, WholeAndChoppedCopiesGiveTheSamePixelsAndKeepTheActiveTarget) {
    auto src = Numbered();
    auto other = std::make_shared<RenderTexture>(2, 2);
    RenderTexture::SetActive(other);

    auto whole = TC::RenderTex2Tex2D(src);
    ASSERT_EQ(6, whole->width());
    ASSERT_EQ(4, whole->height());
    EXPECT_EQ(FilterMode::Point, whole->filterMode);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(src->pixelBuffer().Get32(x, y), whole->GetPixels32()[y * 6 + x]);
    EXPECT_EQ(other, RenderTexture::active());

    // Rectangles are truncated to whole pixels.
    auto chop = TC::RenderTex2Tex2D(src, Rect(1.7f, 2.2f, 3.9f, 2.0f), nullptr, FilterMode::Bilinear);
    ASSERT_EQ(3, chop->width());
    ASSERT_EQ(2, chop->height());
    EXPECT_EQ(FilterMode::Bilinear, chop->filterMode);
    EXPECT_EQ(src->pixelBuffer().Get(1, 2), chop->GetPixel(0, 0));
    EXPECT_EQ(src->pixelBuffer().Get(3, 3), chop->GetPixel(2, 1));
    EXPECT_EQ(other, RenderTexture::active());
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());
    RenderTexture::SetActive(nullptr);
}

TEST_P(TextureConverterTest, AGivenTextureIsFilledAndReturned) {
    auto src = Numbered();
    auto reference = std::make_shared<Texture2D>(2, 2);
    auto result = TC::RenderTex2Tex2D(src, Rect(3, 1, 2, 2), reference, FilterMode::Trilinear);
    EXPECT_EQ(reference, result);
    EXPECT_EQ(FilterMode::Trilinear, reference->filterMode);
    EXPECT_EQ(src->pixelBuffer().Get(4, 2), reference->GetPixel(1, 1));
}

// A new texture of a rectangle takes the source's bytes as they are: the same bytes as the read
// into a given texture, for every byte value.
TEST_P(TextureConverterTest, ANewTexturesBytesAreTheRectanglesBytes) {
    auto src = std::make_shared<RenderTexture>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int i = y * 40 + x;
            src->pixelBuffer().Set32(x, y,
                                     Color32{uint8_t(i), uint8_t(i * 7), uint8_t(i >> 2), uint8_t(255 - i)});
        }
    auto reference = std::make_shared<Texture2D>(33, 21);
    TC::RenderTex2Tex2D(src, Rect(5.7f, 6.2f, 33.9f, 21.5f), reference, FilterMode::Bilinear);
    auto made = TC::RenderTex2Tex2D(src, Rect(5.7f, 6.2f, 33.9f, 21.5f), nullptr, FilterMode::Bilinear);
    ASSERT_EQ(33, made->width());
    ASSERT_EQ(21, made->height());
    EXPECT_EQ(reference->pixelBuffer().bytes(), made->pixelBuffer().bytes());
    EXPECT_EQ(FilterMode::Bilinear, made->filterMode);
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TextureConverterTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DeviceCopy" : "ReadBack"; });

TEST(TextureConverterCopyTest, TheDeviceCopyTakesARegionOfTheReferenceSizeFromTheRectangle) {
    auto src = Numbered();
    auto reference = std::make_shared<Texture2D>(2, 2);
    LogCapture log;  // the rest of the larger temporary target does not fit the reference
    TC::RenderTex2Tex2D(src, Rect(1, 1, 4, 3), reference);
    EXPECT_EQ(src->pixelBuffer().Get(1, 1), reference->GetPixel(0, 0));
    EXPECT_EQ(src->pixelBuffer().Get(2, 2), reference->GetPixel(1, 1));
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());
}

TEST(TextureConverterCopyTest, AReadBackOutsideTheSourceThrowsAndStillRestoresTheActiveTarget) {
    SystemInfo::SetCopyTextureSupport(CopyTextureSupport::None);
    auto src = Numbered();
    auto other = std::make_shared<RenderTexture>(2, 2);
    RenderTexture::SetActive(other);
    EXPECT_THROW(TC::RenderTex2Tex2D(src, Rect(4, 0, 4, 2)), TextureRegionException);
    EXPECT_EQ(other, RenderTexture::active());
    RenderTexture::SetActive(nullptr);
    SystemInfo::SetCopyTextureSupport(CopyTextureSupport::Basic);
}

TEST(TextureConverterCopyTest, ChoppedRenderingsAreMadeAtTheSuperScale) {
    Screen::SetResolution(8, 6);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(3);  // 8 x 6 units on an 8 x 6 screen
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color::black());
    // A red square over the right half (x 0..4, y -3..3).
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->SetPixel(0, 0, Color::red());
    auto* sr = GameObject::Create("right half")->AddComponent<SpriteRenderer>();
    sr->SetSprite(Sprite::Create(tex, Rect(0, 0, 1, 1), {0, 0}, 1.0f / 4));
    sr->transform()->SetPosition({0, -3, 5});
    sr->transform()->SetLocalScale({1, 1.5f, 1});

    auto shot = TC::CreateChoppedTex(cam, Rect(6, 2, 8, 8), 2);
    ASSERT_EQ(8, shot->width());
    EXPECT_EQ(FilterMode::Bilinear, shot->filterMode);
    // The rendering is 16 x 12; its columns 8 and up are red, read there without rescaling.
    EXPECT_EQ(Color::black(), shot->GetPixel(1, 4));
    EXPECT_EQ(Color::red(), shot->GetPixel(2, 4));
    EXPECT_EQ(nullptr, cam->targetTexture());
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());

    // With a base camera, it renders second into the same target.
    auto* base = GameObject::Create("base")->AddComponent<Camera>();
    base->SetClearFlags(CameraClearFlags::SolidColor);
    base->SetBackgroundColor(Color::blue());
    base->SetCullingMask(0);
    shot = TC::CreateChoppedTex(cam, Rect(0, 0, 16, 12), 2, base);
    EXPECT_EQ(Color::blue(), shot->GetPixel(12, 6));
    EXPECT_EQ(nullptr, base->targetTexture());
}
