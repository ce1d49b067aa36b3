#pragma once
// A renderer feature: made once per renderer (Create), then asked for every camera the renderer
// draws to enqueue its passes (AddRenderPasses) and, once the camera's targets are known, to set
// them up (SetupRenderPasses). Renderer assets list features as inline objects by type.
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderingData.h"

namespace Engine {

class ScriptableRenderer;

class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;
    bool isActive = true;
    void SetActive(bool active) { isActive = active; }

    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
    virtual void SetupRenderPasses(ScriptableRenderer&, const RenderingData&) {}

    static void Reflect(TypeBuilder<ScriptableRendererFeature>& t);
};

}  // namespace Engine
