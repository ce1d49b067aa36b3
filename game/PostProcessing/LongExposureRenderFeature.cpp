/*
 * Owns the long-exposure pass and, for each call of AddRenderPasses, gives it the current colour
 * target and blended setting before queueing it.
 */
#include "game/PostProcessing/LongExposureRenderFeature.h"

#include "engine/reflection/Registration.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/volume/VolumeManager.h"
#include "game/PostProcessing/LongExposure.h"

template struct Engine::AutoRegister<LongExposureRenderFeature>;

void LongExposureRenderFeature::Create() {
    longExposurePass =
        std::make_unique<LongExposurePass>(Engine::RenderPassEvent::BeforeRenderingPostProcessing);
}

void LongExposureRenderFeature::AddRenderPasses(Engine::ScriptableRenderer& renderer,
                                                Engine::RenderingData&) {
    if (!longExposurePass) return;
    // The pass is queued even when the setting is missing or inactive; it checks that itself and
    // then draws nothing. The renderer gets a raw pointer, ownership stays here.
    longExposurePass->Setup(renderer.cameraColorTarget(),
                            Engine::VolumeManager::stack().GetComponent<LongExposure>());
    renderer.EnqueuePass(longExposurePass.get());
}

void LongExposureRenderFeature::Reflect(Engine::TypeBuilder<LongExposureRenderFeature>& t) {
    t.Base<Engine::ScriptableRendererFeature>();
}
