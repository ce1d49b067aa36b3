/*
 * Draws the zoom blur over the camera's colour target. The constructor builds the material once,
 * Setup supplies the target, and Execute fetches the blended ZoomBlur setting from the volume
 * stack and leaves early when there is nothing to draw. Render then passes the setting to the
 * material and copies the picture out and back through the blur.
 */
#include "game/PostProcessing/ZoomBlurPass.h"

#include "engine/core/Debug.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Shader.h"
#include "engine/render/volume/VolumeManager.h"
#include "game/PostProcessing/ZoomBlur.h"

const int ZoomBlurPass::MainTexId = Engine::Shader::PropertyToID("_MainTex");
const int ZoomBlurPass::TempTargetId = Engine::Shader::PropertyToID("_TempTargetZoomBlur");
const int ZoomBlurPass::FocusPowerId = Engine::Shader::PropertyToID("_FocusPower");
const int ZoomBlurPass::FocusDetailId = Engine::Shader::PropertyToID("_FocusDetail");
const int ZoomBlurPass::FocusScreenPositionId = Engine::Shader::PropertyToID("_FocusScreenPosition");
const int ZoomBlurPass::ReferenceResolutionXId = Engine::Shader::PropertyToID("_ReferenceResolutionX");

ZoomBlurPass::ZoomBlurPass(Engine::RenderPassEvent evt) {
    renderPassEvent = evt;
    std::shared_ptr<Engine::Shader> shader = Engine::Shader::Find("PostEffect/ZoomBlur");
    // A missing shader leaves the material null, which Execute reports before doing anything else.
    if (!shader) {
        Engine::Debug::LogError("Shader not found.");
        return;
    }
    zoomBlurMaterial = std::make_shared<Engine::Material>(shader);
}

// Has to run before Execute, since Render both reads and writes this target.
void ZoomBlurPass::Setup(std::shared_ptr<Engine::RenderTexture> target) {
    currentTarget = std::move(target);
}

void ZoomBlurPass::Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) {
    if (!zoomBlurMaterial) {
        Engine::Debug::LogError("Material not created.");
        return;
    }
    if (!renderingData.cameraData.postProcessEnabled) return;
    // Fetched again on each run, so the pointer Render uses comes from the current stack and has
    // already passed the null and power checks.
    zoomBlur = Engine::VolumeManager::stack().GetComponent<ZoomBlur>();
    if (!zoomBlur || !zoomBlur->IsActive()) return;
    auto cmd = Engine::CommandBufferPool::Get(k_RenderTag);
    Render(*cmd, renderingData);
    context.ExecuteCommandBuffer(*cmd);
    Engine::CommandBufferPool::Release(cmd);
}

void ZoomBlurPass::Render(Engine::CommandBuffer& cmd, const Engine::RenderingData& renderingData) {
    zoomBlurMaterial->SetFloat(FocusPowerId, zoomBlur->focusPower.value());
    zoomBlurMaterial->SetInt(FocusDetailId, zoomBlur->focusDetail.value());
    Engine::Vector2 focus = zoomBlur->focusScreenPosition.value();
    // Only x and y carry the point; z and w are filler because the material takes four components.
    zoomBlurMaterial->SetVector(FocusScreenPositionId, Engine::Vector4(focus.x, focus.y, 0, 0));
    zoomBlurMaterial->SetInt(ReferenceResolutionXId, zoomBlur->referenceResolutionX.value());
    cmd.SetGlobalTexture(MainTexId, currentTarget);
    // Released by the pipeline when the camera finishes.
    cmd.GetTemporaryRT(TempTargetId, renderingData.cameraData.scaledWidth,
                       renderingData.cameraData.scaledHeight, 0, Engine::FilterMode::Point,
                       Engine::RenderTextureFormat::Default);
    // A blit cannot sample the target it is writing, so the plain copy goes out first and the
    // blurred one comes back.
    cmd.Blit(currentTarget, TempTargetId);
    cmd.Blit(TempTargetId, currentTarget, zoomBlurMaterial, 0);
}
