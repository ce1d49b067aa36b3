/*
 * Blends each frame with the previous output while the long-exposure setting is active. Setup
 * supplies the target and setting, Configure prepares the history and temporary textures, Execute
 * decides whether an exposure starts, continues or has ended, and Render does the copies. The
 * history lives in prevFrameRenderTex across frames, while the temporary target is released in
 * FrameCleanup.
 */
#include "game/PostProcessing/LongExposurePass.h"

#include "engine/core/Debug.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Shader.h"
#include "game/PostProcessing/LongExposure.h"

const int LongExposurePass::TempTargetId = Engine::Shader::PropertyToID("_TempTargetLongExposure");
const int LongExposurePass::PrevTextureId = Engine::Shader::PropertyToID("_PrevTex");
const int LongExposurePass::ExpoStrId = Engine::Shader::PropertyToID("_ExposureStrength");

LongExposurePass::LongExposurePass(Engine::RenderPassEvent evt) {
    renderPassEvent = evt;
    std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find("PostEffect/ClearTexture");
    // Without the shader the material stays null, and Execute logs and leaves the picture
    // untouched.
    if (!shader) {
        Engine::Debug::LogError("Shader not found.");
        return;
    }
    longExposureMaterial = std::make_shared<Engine::Material>(shader);
}

// The setting is borrowed and may be null; isEnabled covers that case.
void LongExposurePass::Setup(std::shared_ptr<Engine::RenderTexture> target, LongExposure* setting) {
    currentTarget = std::move(target);
    longExposure = setting;
}

bool LongExposurePass::isEnabled() const {
    return longExposure && longExposure->IsActive();
}

void LongExposurePass::Configure(Engine::CommandBuffer& cmd, const Engine::RenderTextureDescriptor& desc) {
    if (!isEnabled()) return;
    if (!prevFrameRenderTex || prevFrameRenderTex->width() != desc.width ||
        prevFrameRenderTex->height() != desc.height) {
        if (prevFrameRenderTex) prevFrameRenderTex->Release();
        prevFrameRenderTex = std::make_shared<Engine::RenderTexture>(
            std::max(1, desc.width), std::max(1, desc.height), desc.depthBufferBits, desc.colorFormat);
        prevFrameRenderTex->SetName("_PrevTex");
        prevFrameRenderTex->Create();
    }
    cmd.GetTemporaryRT(TempTargetId, desc);
}

void LongExposurePass::Execute(Engine::ScriptableRenderContext& context,
                               Engine::RenderingData& renderingData) {
    if (!longExposureMaterial) {
        Engine::Debug::LogError("Material not created.");
        return;
    }
    if (!renderingData.cameraData.postProcessEnabled) return;
    if (!isEnabled()) {
        // Forgetting the exposure here makes the next activation record a new startFrame.
        wasEnabled = false;
        return;
    }
    if (!wasEnabled) {
        // A new exposure starts from a fresh history.
        wasEnabled = true;
        startFrame = renderingData.frameCount;
        if (prevFrameRenderTex) prevFrameRenderTex->Release();
    }
    auto cmd = Engine::CommandBufferPool::Get(k_RenderTag);
    Render(*cmd, renderingData);
    context.ExecuteCommandBuffer(*cmd);
    Engine::CommandBufferPool::Release(cmd);
}

void LongExposurePass::Render(Engine::CommandBuffer& cmd, const Engine::RenderingData& renderingData) {
    longExposureMaterial->SetTexture(PrevTextureId, prevFrameRenderTex);
    longExposureMaterial->SetFloat(ExpoStrId, longExposure->exposureStrength.value());
    // With startFrame 100, frame 100 skips the blend and only fills the history; frame 101 is the
    // first to be blended.
    if (renderingData.frameCount > startFrame) {
        // The blend reads the picture and writes it back to the same target, so it needs a
        // separate copy as its source.
        cmd.Blit(currentTarget, TempTargetId);
        cmd.Blit(TempTargetId, currentTarget, longExposureMaterial, 0);
    }
    // Must stay last: copied before the blend, the history would lose what earlier frames had
    // accumulated.
    cmd.Blit(currentTarget, prevFrameRenderTex);
}

void LongExposurePass::FrameCleanup(Engine::CommandBuffer& cmd) {
    cmd.ReleaseTemporaryRT(TempTargetId);
}
