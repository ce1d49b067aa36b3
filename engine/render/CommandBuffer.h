#pragma once
// A named list of render commands filled by a pass and run by ScriptableRenderContext::
// ExecuteCommandBuffer: temporary targets by id, blits (plain or through a material's shader)
// and global textures. Passes take buffers from CommandBufferPool and give them back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTargetIdentifier.h"
#include "engine/render/RenderTextureDescriptor.h"

namespace Engine {

class ScriptableRenderContext;

class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}
    std::string name;

    // A pooled target of that description under the property id, until released or the camera ends.
    void GetTemporaryRT(int nameId, const RenderTextureDescriptor& desc);
    void GetTemporaryRT(int nameId, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default);
    void ReleaseTemporaryRT(int nameId);
    // Copies `source` into `dest`, through the material's shader when given (the pass index is
    // kept for the engine's signature; the CPU shaders have one pass).
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest,
              std::shared_ptr<Material> material = nullptr, int pass = 0);
    void SetGlobalTexture(int nameId, RenderTargetIdentifier texture);
    void Clear() { m_commands.clear(); }
    size_t commandCount() const { return m_commands.size(); }

    // Runs the commands in order (the context calls it).
    void Run(ScriptableRenderContext& context) const;

private:
    std::vector<std::function<void(ScriptableRenderContext&)>> m_commands;
};

class CommandBufferPool {
public:
    static std::shared_ptr<CommandBuffer> Get(std::string name = {});
    static void Release(const std::shared_ptr<CommandBuffer>& buffer);
};

}  // namespace Engine
