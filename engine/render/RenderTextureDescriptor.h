#pragma once
// What a render target is made of: size, colour format, depth bits and filtering.
#include "engine/render/RenderTexture.h"

namespace Engine {

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    int depthBufferBits = 0;
    FilterMode filterMode = FilterMode::Bilinear;

    static RenderTextureDescriptor Of(const RenderTexture& rt) {
        return {rt.width(), rt.height(), rt.format(), rt.depth(), rt.filterMode};
    }
};

}  // namespace Engine
