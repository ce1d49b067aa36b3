/*
 * Owns the zoom-blur pass, queueing it in one renderer hook and giving it the colour target in
 * another.
 */
#include "game/PostProcessing/ZoomBlurRenderFeature.h"

#include "engine/reflection/Registration.h"
#include "engine/render/ScriptableRenderer.h"

template struct Engine::AutoRegister<ZoomBlurRenderFeature>;

void ZoomBlurRenderFeature::Create() {
    zoomBlurPass = std::make_unique<ZoomBlurPass>(Engine::RenderPassEvent::BeforeRenderingPostProcessing);
}

void ZoomBlurRenderFeature::AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData&) {
    if (zoomBlurPass) renderer.EnqueuePass(zoomBlurPass.get());
}

void ZoomBlurRenderFeature::SetupRenderPasses(Engine::ScriptableRenderer& renderer,
                                              const Engine::RenderingData&) {
    // The target is refreshed here rather than when queueing; Execute relies on it, so this hook
    // must come before the pass runs.
    if (zoomBlurPass) zoomBlurPass->Setup(renderer.cameraColorTarget());
}

void ZoomBlurRenderFeature::Reflect(Engine::TypeBuilder<ZoomBlurRenderFeature>& t) {
    t.Base<Engine::ScriptableRendererFeature>();
}
