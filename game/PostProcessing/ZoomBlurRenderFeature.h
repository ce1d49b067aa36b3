/*
 * Declares the renderer feature that creates, queues and feeds one ZoomBlurPass.
 */
#pragma once
// Puts the zoom-blur pass just before post-processing for every camera of its renderer.
#include <memory>

#include "engine/render/ScriptableRendererFeature.h"
#include "game/PostProcessing/ZoomBlurPass.h"

class ZoomBlurRenderFeature : public Engine::ScriptableRendererFeature {
public:
    // Owned here and null until Create; the renderer is given only a raw pointer, so the feature
    // must outlive any queued use of the pass.
    std::unique_ptr<ZoomBlurPass> zoomBlurPass;

    void Create() override;
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;
    void SetupRenderPasses(Engine::ScriptableRenderer& renderer,
                           const Engine::RenderingData& renderingData) override;
    static void Reflect(Engine::TypeBuilder<ZoomBlurRenderFeature>& t);
};

inline const Engine::AutoRegister<ZoomBlurRenderFeature> kZoomBlurRenderFeatureType;
