#pragma once
// Puts the long-exposure pass just before post-processing for every camera of its renderer.
#include <memory>

#include "engine/render/ScriptableRendererFeature.h"
#include "game/PostProcessing/LongExposurePass.h"

class LongExposureRenderFeature : public Engine::ScriptableRendererFeature {
public:
    std::unique_ptr<LongExposurePass> longExposurePass;

    void Create() override;
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;
    static void Reflect(Engine::TypeBuilder<LongExposureRenderFeature>& t);
};

inline const Engine::AutoRegister<LongExposureRenderFeature> kLongExposureRenderFeatureType;
