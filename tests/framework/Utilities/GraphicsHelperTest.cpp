/*
 * Checks the conversions between sprites and textures, including null input, fractional rectangles
 * and textures whose pixels can no longer be read.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderExceptions.h"
#include "framework/Utilities/GraphicsHelper.h"

using namespace Engine;
using Basalt::GraphicsHelper;

TEST(GraphicsHelperTest, SpritesAndTexturesTurnIntoEachOther) {
    EXPECT_EQ(nullptr, GraphicsHelper::Sprite2Texture(nullptr));
    EXPECT_EQ(nullptr, GraphicsHelper::Texture2Sprite(nullptr));

    auto tex = std::make_shared<Texture2D>(256, 128);
    auto sprite = GraphicsHelper::Texture2Sprite(tex);
    EXPECT_EQ(Rect(0, 0, 256, 128), sprite->rect());
    EXPECT_EQ(Vector2(0, 0), sprite->normalizedPivot());
    EXPECT_EQ(tex, sprite->texture());

    tex->SetPixel(10, 20, Color::red());
    // The rectangle is truncated to x 9, y 19, width 3, height 2, so source pixel (10, 20) lands
    // at (1, 1).
    auto cut =
        GraphicsHelper::Sprite2Texture(Sprite::Create(tex, Rect(9.9f, 19.5f, 3.7f, 2.2f), {0.5f, 0.5f}));
    ASSERT_EQ(3, cut->width());
    ASSERT_EQ(2, cut->height());
    EXPECT_EQ(Color::red(), cut->GetPixel(1, 1));
    EXPECT_EQ(TextureFormat::RGBA32, cut->format());

    // The second argument gives up the readable pixel copy. The sprite shares this texture, so
    // this step has to come last.
    tex->Apply(false, true);
    EXPECT_THROW(GraphicsHelper::Sprite2Texture(sprite), TextureNotReadableException);
}
