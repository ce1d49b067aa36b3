#pragma once
// The run-time renderer of one renderer asset: its features (created once), the passes they
// enqueue for the camera being drawn, and that camera's colour target. The software renderer
// calls RenderCamera after a camera's scene is drawn: the injected passes, the post chain when
// the camera has post-processing on, the passes after post-processing, then the clean-ups.
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderPass.h"

namespace Engine {

class Camera;
class ScriptableRendererData;
class ScriptableRendererFeature;

class ScriptableRenderer {
public:
    explicit ScriptableRenderer(const ScriptableRendererData& data);

    void EnqueuePass(ScriptableRenderPass* pass);
    // The colour target of the camera being drawn.
    const std::shared_ptr<RenderTexture>& cameraColorTarget() const { return m_colorTarget; }
    const std::shared_ptr<RenderTexture>& cameraColorTargetHandle() const { return m_colorTarget; }
    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& features() const { return m_features; }

    // Draws the passes and the post chain over `colorTarget`, the camera's finished picture.
    // Returns the names of the command buffers that ran.
    std::vector<std::string> RenderCamera(Camera& camera, const std::shared_ptr<RenderTexture>& colorTarget);
    // What RenderCamera returned last.
    const std::vector<std::string>& lastExecutedBuffers() const { return m_lastExecuted; }

private:
    std::vector<std::shared_ptr<ScriptableRendererFeature>> m_features;
    std::vector<ScriptableRenderPass*> m_queue;
    std::shared_ptr<RenderTexture> m_colorTarget;
    std::vector<std::string> m_lastExecuted;
};

}  // namespace Engine
