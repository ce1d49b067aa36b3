/*
 * Copies the pixels under a sprite into a texture of their own, and in the other direction wraps a
 * whole texture in a sprite.
 */
#include "framework/Utilities/GraphicsHelper.h"

namespace Basalt {

using namespace Engine;

std::shared_ptr<Texture2D> GraphicsHelper::Sprite2Texture(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    // A sprite without a texture throws, unlike a null sprite, which just gives null.
    if (!sprite->texture())
        throw NullReferenceException("Object reference not set to an instance of an object.");
    const Rect r = sprite->rect();
    // A rect at x 10.7 with width 32.9 reads 32 columns from column 10.
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    std::vector<Color> pixels =
        sprite->texture()->GetPixels(static_cast<int>(r.x), static_cast<int>(r.y), w, h);
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Sprite> GraphicsHelper::Texture2Sprite(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return nullptr;
    return Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        Vector2(0, 0));
}

}  // namespace Basalt
