#pragma once
// Where a command reads or draws: a render texture, or a temporary target by property id
// (CommandBuffer::GetTemporaryRT) resolved when the command runs.
#include <memory>

#include "engine/render/RenderTexture.h"

namespace Engine {

struct RenderTargetIdentifier {
    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(std::shared_ptr<RenderTexture> texture) : texture(std::move(texture)) {}
    RenderTargetIdentifier(int nameId) : nameId(nameId) {}

    std::shared_ptr<RenderTexture> texture;
    int nameId = -1;
    bool IsEmpty() const { return !texture && nameId < 0; }
};

}  // namespace Engine
