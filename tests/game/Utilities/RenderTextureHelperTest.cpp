#include <gtest/gtest.h>

#include "game/Utilities/BlitHelper.h"
#include "game/Utilities/RenderTextureHelper.h"

using namespace Engine;
namespace RTH = Tarn::RenderTextureHelper;

TEST(RenderTextureHelperTest, ResizeStretchesWithPointFilteringAndLeavesNoActiveTarget) {
    Texture2D source(2, 1);
    source.SetPixels({Color::red(), Color::green()});
    RenderTexture::SetActive(std::make_shared<RenderTexture>(1, 1));
    auto big = RTH::Resize(source, 4, 2);
    EXPECT_EQ(FilterMode::Point, source.filterMode);
    ASSERT_EQ(4, big->width());
    EXPECT_EQ(Color::red(), big->GetPixel(1, 1));
    EXPECT_EQ(Color::green(), big->GetPixel(2, 0));
    EXPECT_EQ(nullptr, RenderTexture::active());
    EXPECT_EQ(0, RenderTexture::temporaryInUseCount());
}

TEST(RenderTextureHelperTest, CreatedTargetsHaveADepthBufferOnlyForStencils) {
    EXPECT_EQ(24, RTH::CreateRT(4, 2, true)->depth());
    auto plain = RTH::CreateRT(4, 2);
    EXPECT_EQ(0, plain->depth());
    EXPECT_EQ(RenderTextureFormat::Default, plain->format());
    auto sized = RTH::CreateRT(Texture2D(7, 3));
    EXPECT_EQ(7, sized->width());
    EXPECT_EQ(3, sized->height());
    EXPECT_EQ("BlitCamera", Tarn::BlitHelper::BlitLayerName);
}

TEST(RenderTextureHelperTest, SpritePixelsBecomeATextureOfTheirOwn) {
    EXPECT_EQ(nullptr, RTH::Sprite2Texture(nullptr));
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->SetPixel(1, 2, Color::blue());
    auto copy = RTH::Sprite2Texture(Sprite::Create(tex, Rect(1.5f, 1, 2, 2.8f), {0.5f, 0.5f}));
    ASSERT_EQ(2, copy->width());
    EXPECT_EQ(2, copy->height());
    EXPECT_EQ(Color::blue(), copy->GetPixel(0, 1));
}

TEST(RenderTextureHelperTest, ClearLeavesTransparentBlackAndTheActiveTargetAsItWas) {
    auto rt = std::make_shared<RenderTexture>(2, 2);
    rt->pixelBuffer().Fill(Color::red());
    auto other = std::make_shared<RenderTexture>(2, 2);
    other->pixelBuffer().Fill(Color::red());
    RenderTexture::SetActive(other);
    RTH::ClearRT(rt);
    EXPECT_EQ(Color(0, 0, 0, 0), rt->pixelBuffer().Get(1, 1));
    EXPECT_EQ(Color::red(), other->pixelBuffer().Get(1, 1));
    EXPECT_EQ(other, RenderTexture::active());
    RenderTexture::SetActive(nullptr);
}
