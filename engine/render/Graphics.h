#pragma once
// Device-side copies: blits (stretching, optionally through a material's per-pixel function)
// and exact texture copies.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace Engine {

class Graphics {
public:
    // Draws `source` stretched over `dest` (null: the screen) and makes `dest` the active
    // target, as the engine's blit does. Same size without material copies the pixels exactly;
    // otherwise each destination pixel samples `source` at its centre with the source's filter
    // and wrap modes, or takes what the material's function returns.
    static void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest);
    static void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest,
                     const Material& material);

    // Exact copies (no filtering, formats converted). A size mismatch or a region outside
    // either texture copies nothing and logs an error; only element and mip level 0 exist.
    static void CopyTexture(const Texture& src, Texture& dst);
    static void CopyTexture(const Texture& src, int srcElement, int srcMip, int srcX, int srcY, int srcWidth,
                            int srcHeight, Texture& dst, int dstElement, int dstMip, int dstX, int dstY);
};

}  // namespace Engine
