#pragma once
// Sprites and textures turned into each other.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Basalt {

class GraphicsHelper {
public:
    GraphicsHelper() = default;
    // The pixels of the sprite's rect (position and size truncated to whole pixels) in a new
    // RGBA32 texture; null for a null sprite. Errors of the pixel read (an unreadable texture)
    // reach the caller.
    static std::shared_ptr<Engine::Texture2D> Sprite2Texture(const std::shared_ptr<Engine::Sprite>& sprite);
    // A sprite over the whole texture with its pivot at the bottom-left corner; null for a null
    // texture.
    static std::shared_ptr<Engine::Sprite> Texture2Sprite(const std::shared_ptr<Engine::Texture2D>& texture);
};

}  // namespace Basalt
