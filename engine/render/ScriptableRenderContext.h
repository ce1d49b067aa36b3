#pragma once
// One camera's drawing session for the render passes: it runs command buffers at once, holds the
// camera's temporary targets (freed when the camera finishes) and records which buffers ran.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTargetIdentifier.h"
#include "engine/render/RenderTextureDescriptor.h"

namespace Engine {

class CommandBuffer;

class ScriptableRenderContext {
public:
    ScriptableRenderContext() = default;
    ~ScriptableRenderContext();
    ScriptableRenderContext(const ScriptableRenderContext&) = delete;
    ScriptableRenderContext& operator=(const ScriptableRenderContext&) = delete;

    void ExecuteCommandBuffer(CommandBuffer& buffer);

    // The texture an identifier names now (null for an unknown temporary id).
    std::shared_ptr<RenderTexture> Resolve(const RenderTargetIdentifier& id) const;
    void GetTemporary(int nameId, const RenderTextureDescriptor& desc);
    void ReleaseTemporary(int nameId);
    // Returns every temporary target to the pool.
    void ReleaseAllTemporaries();
    int temporaryCount() const { return static_cast<int>(m_temporaries.size()); }

    // Names of the command buffers executed, in order (what the frame did, for diagnostics).
    const std::vector<std::string>& executedBuffers() const { return m_executed; }

private:
    std::map<int, std::shared_ptr<RenderTexture>> m_temporaries;
    std::vector<std::string> m_executed;
};

}  // namespace Engine
