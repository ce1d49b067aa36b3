/*
 * Records render commands as closures and replays them in order against a context. Target ids are
 * looked up only during the replay, so a command sees the targets as the commands before it left
 * them.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/core/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/Shader.h"

namespace Engine {

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& desc) {
    // The id and descriptor are captured by value, so the caller may change or drop its descriptor
    // before the buffer runs.
    m_commands.push_back([nameId, desc](ScriptableRenderContext& c) { c.GetTemporary(nameId, desc); });
}

void CommandBuffer::GetTemporaryRT(int nameId, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format) {
    GetTemporaryRT(nameId, RenderTextureDescriptor{width, height, format, depthBuffer, filter});
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
    m_commands.push_back([nameId](ScriptableRenderContext& c) { c.ReleaseTemporary(nameId); });
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest,
                         std::shared_ptr<Material> material, int) {
    // Holding the shared_ptr keeps the material alive until the buffer is cleared or destroyed,
    // but its properties are read at replay, so later changes to them show.
    m_commands.push_back([source, dest, material](ScriptableRenderContext& c) {
        std::shared_ptr<RenderTexture> from = c.Resolve(source), to = c.Resolve(dest);
        if (!from || !to) {
            Debug::LogError("CommandBuffer.Blit: a source or destination target does not exist");
            return;
        }
        if (material)
            Graphics::Blit(*from, to, *material);
        else
            Graphics::Blit(*from, to);
    });
}

void CommandBuffer::SetGlobalTexture(int nameId, RenderTargetIdentifier texture) {
    m_commands.push_back([nameId, texture](ScriptableRenderContext& c) {
        Shader::SetGlobalTexture(nameId, c.Resolve(texture));
    });
}

void CommandBuffer::Run(ScriptableRenderContext& context) const {
    // Running leaves the list intact: a second run repeats every command until Clear.
    for (const auto& command : m_commands) command(context);
}

std::shared_ptr<CommandBuffer> CommandBufferPool::Get(std::string name) {
    return std::make_shared<CommandBuffer>(std::move(name));
}

void CommandBufferPool::Release(const std::shared_ptr<CommandBuffer>& buffer) {
    // Empties the buffer for every holder of the pointer, so release it only after it has been
    // executed.
    if (buffer) buffer->Clear();
}

}  // namespace Engine
