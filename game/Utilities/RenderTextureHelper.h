#pragma once
// Render-texture chores: resizing a texture on the graphics device, creating render targets,
// a sprite's pixels as a texture of their own, clearing a target.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Tarn::RenderTextureHelper {

// Stretched to the new size through a temporary target, point filtering (the source keeps
// point filtering). Leaves no render texture active.
std::shared_ptr<Engine::Texture2D> Resize(Engine::Texture& source, int newWidth, int newHeight);
// A 24-bit depth and stencil buffer with stencilSupport, none otherwise.
std::shared_ptr<Engine::RenderTexture> CreateRT(
    int width, int height, bool stencilSupport = false,
    Engine::RenderTextureFormat format = Engine::RenderTextureFormat::Default);
std::shared_ptr<Engine::RenderTexture> CreateRT(const Engine::Texture& sizeSource,
                                                bool stencilSupport = false);
// The pixels of the sprite's rect (truncated to whole pixels); null for a null sprite. The
// sprite's texture must be readable.
std::shared_ptr<Engine::Texture2D> Sprite2Texture(const std::shared_ptr<Engine::Sprite>& sprite);
// Transparent black; the active render texture is kept.
void ClearRT(const std::shared_ptr<Engine::RenderTexture>& renderTexture);

}  // namespace Tarn::RenderTextureHelper
