/*
 * Runs command buffers against this context and keeps a map from name ids to pooled render
 * textures. Buffers receive the context itself, through which targets can be requested, resolved
 * and released; whatever is left in the map goes back to the pool in the destructor.
 */
#include "engine/render/ScriptableRenderContext.h"

#include "engine/render/CommandBuffer.h"

namespace Engine {

ScriptableRenderContext::~ScriptableRenderContext() {
    ReleaseAllTemporaries();
}

void ScriptableRenderContext::ExecuteCommandBuffer(CommandBuffer& buffer) {
    m_executed.push_back(buffer.name);
    buffer.Run(*this);
}

std::shared_ptr<RenderTexture> ScriptableRenderContext::Resolve(const RenderTargetIdentifier& id) const {
    // A direct texture wins over the name id, which is looked up only without one.
    if (id.texture) return id.texture;
    auto it = m_temporaries.find(id.nameId);
    return it == m_temporaries.end() ? nullptr : it->second;
}

void ScriptableRenderContext::GetTemporary(int nameId, const RenderTextureDescriptor& desc) {
    // Asking again for an id in use returns the old texture first; overwriting the entry alone
    // would never hand it back to the pool.
    ReleaseTemporary(nameId);
    auto rt = RenderTexture::GetTemporary(std::max(1, desc.width), std::max(1, desc.height),
                                          desc.depthBufferBits, desc.colorFormat);
    rt->filterMode = desc.filterMode;
    m_temporaries[nameId] = std::move(rt);
}

void ScriptableRenderContext::ReleaseTemporary(int nameId) {
    auto it = m_temporaries.find(nameId);
    if (it == m_temporaries.end()) return;
    RenderTexture::ReleaseTemporary(it->second);
    m_temporaries.erase(it);
}

void ScriptableRenderContext::ReleaseAllTemporaries() {
    for (auto& [id, rt] : m_temporaries) RenderTexture::ReleaseTemporary(rt);
    m_temporaries.clear();
}

}  // namespace Engine
