#pragma once
// Render textures (or a rectangle of them) into readable textures, by a copy on the graphics
// device where the device can copy textures and by a read-back to the CPU otherwise; and a
// camera rendered at a multiple of its pixel size with a rectangle cut out. Rectangles are
// pixels of the source, truncated to whole pixels. The active render texture is the same after
// every call, and borrowed temporary targets are back in the pool, also when a call throws.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Tarn::TextureConverter {

// The whole of srcRt, point filtering.
std::shared_ptr<Engine::Texture2D> RenderTex2Tex2D(
    const std::shared_ptr<Engine::RenderTexture>& srcRt,
    std::shared_ptr<Engine::Texture2D> referenceTexture = nullptr);
// The rectangle of srcRt in `referenceTexture` (a new RGBA32 texture of the rectangle's size
// when none is given), which takes `filterMode`.
std::shared_ptr<Engine::Texture2D> RenderTex2Tex2D(
    const std::shared_ptr<Engine::RenderTexture>& srcRt, Engine::Rect chopRect,
    std::shared_ptr<Engine::Texture2D> referenceTexture = nullptr,
    Engine::FilterMode filterMode = Engine::FilterMode::Point);
// The same, always through a read-back of the whole source.
std::shared_ptr<Engine::Texture2D> RenderTex2Tex2D_CPU(
    const std::shared_ptr<Engine::RenderTexture>& srcRt, Engine::Rect chopRect,
    std::shared_ptr<Engine::Texture2D> referenceTexture = nullptr,
    Engine::FilterMode filterMode = Engine::FilterMode::Point);
// Renders targetCamera (then baseCamera, when given, into the same target) at superScale times
// its pixel size and returns `screenChopRect` of that rendering, bilinear filtering. The
// rectangle is in pixels of the enlarged rendering. Both cameras end without target.
std::shared_ptr<Engine::Texture2D> CreateChoppedTex(Engine::Camera* targetCamera, Engine::Rect screenChopRect,
                                                    int superScale, Engine::Camera* baseCamera = nullptr);

}  // namespace Tarn::TextureConverter
