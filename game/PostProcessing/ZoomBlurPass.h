/*
 * Declares the zoom-blur pass, whose target is handed in through Setup while its setting is looked
 * up during Execute, so the owner needs to know nothing of ZoomBlur.
 */
#pragma once
// Blurs the camera's picture radially toward the ZoomBlur setting's screen point, when the
// setting's power is above 0.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderPass.h"

class ZoomBlur;

class ZoomBlurPass : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* k_RenderTag = "Render ZoomBlur Effects";
    static const int MainTexId;
    static const int TempTargetId;
    static const int FocusPowerId;
    static const int FocusDetailId;
    static const int FocusScreenPositionId;
    static const int ReferenceResolutionXId;

    // Borrowed from the volume stack and refreshed in Execute; not owned.
    ZoomBlur* zoomBlur = nullptr;
    // Stays null when the shader was not found, which disables the pass.
    std::shared_ptr<Engine::Material> zoomBlurMaterial;
    std::shared_ptr<Engine::RenderTexture> currentTarget;

    explicit ZoomBlurPass(Engine::RenderPassEvent evt);

    void Setup(std::shared_ptr<Engine::RenderTexture> target);
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;

private:
    void Render(Engine::CommandBuffer& cmd, const Engine::RenderingData& renderingData);
};
