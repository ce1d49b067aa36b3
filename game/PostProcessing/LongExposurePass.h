#pragma once
// Feeds every finished frame back into the next: the first frame of an exposure only seeds the
// history, every later one is blended with the previous output by the setting's strength, and
// the blended output becomes the next frame's history.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ScriptableRenderPass.h"

class LongExposure;

class LongExposurePass : public Engine::ScriptableRenderPass {
public:
    static constexpr const char* k_RenderTag = "Long Exposure Effect";
    static const int TempTargetId;
    static const int PrevTextureId;
    static const int ExpoStrId;

    LongExposure* longExposure = nullptr;
    std::shared_ptr<Engine::Material> longExposureMaterial;
    std::shared_ptr<Engine::RenderTexture> currentTarget;
    std::shared_ptr<Engine::RenderTexture> prevFrameRenderTex;
    bool wasEnabled = false;
    int startFrame = 0;

    explicit LongExposurePass(Engine::RenderPassEvent evt);

    void Setup(std::shared_ptr<Engine::RenderTexture> target, LongExposure* setting);
    // A setting is present and active.
    bool isEnabled() const;

    void Configure(Engine::CommandBuffer& cmd, const Engine::RenderTextureDescriptor& desc) override;
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;
    void FrameCleanup(Engine::CommandBuffer& cmd) override;

private:
    void Render(Engine::CommandBuffer& cmd, const Engine::RenderingData& renderingData);
};
