/*
 * Drives one camera's injected passes and post-processing over its colour target. RenderCamera
 * lets the active features enqueue and set up passes, sorts the queue by event, runs it in two
 * stretches around the post chain, and then cleans up every pass. The queue and the colour target
 * are members, so features can reach them through the renderer during those calls. The asset's
 * lazy creation of its renderer and the reflected fields of the asset and its features are defined
 * here as well.
 */
#include "engine/render/ScriptableRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessChain.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/volume/VolumeManager.h"

namespace Engine {

ScriptableRenderer::ScriptableRenderer(const ScriptableRendererData& data) {
    for (const auto& f : data.rendererFeatures) {
        // Empty slots in the asset's list are skipped, so later loops need no null test.
        if (!f) continue;
        f->Create();
        m_features.push_back(f);
    }
}

// The queue doesn't own its passes: a pass must stay alive until RenderCamera has run its
// FrameCleanup.
void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
    if (pass) m_queue.push_back(pass);
}

std::vector<std::string> ScriptableRenderer::RenderCamera(Camera& camera,
                                                          const std::shared_ptr<RenderTexture>& colorTarget) {
    // Drops anything enqueued outside this call.
    m_queue.clear();
    m_colorTarget = colorTarget;
    VolumeManager::Update(camera);

    RenderingData data;
    data.cameraData.camera = &camera;
    data.cameraData.postProcessEnabled = camera.renderPostProcessing();
    data.cameraData.cameraTargetDescriptor = RenderTextureDescriptor::Of(*colorTarget);
    data.cameraData.scaledWidth = colorTarget->width();
    data.cameraData.scaledHeight = colorTarget->height();
    data.frameCount = Time::frameCount();

    for (const auto& f : m_features)
        if (f->isActive) f->AddRenderPasses(*this, data);
    // A separate loop, so every active feature has added its passes before the first one is set
    // up.
    for (const auto& f : m_features)
        if (f->isActive) f->SetupRenderPasses(*this, data);
    // The sort must be stable to keep the enqueue order among passes of the same event.
    std::stable_sort(m_queue.begin(), m_queue.end(),
                     [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
                         return a->renderPassEvent < b->renderPassEvent;
                     });

    ScriptableRenderContext context;
    auto run = [&](ScriptableRenderPass* pass) {
        CommandBuffer setup("Setup");
        pass->OnCameraSetup(setup, data);
        pass->Configure(setup, data.cameraData.cameraTargetDescriptor);
        // Runs directly and not through ExecuteCommandBuffer, so "Setup" is not added to the list
        // of executed names; the same goes for "Cleanup".
        setup.Run(context);
        pass->Execute(context, data);
    };
    // The index carries on from the first loop to the second. With passes at 550, 600 and 1000,
    // the first runs before the post chain and the other two after it, even when post-processing
    // is off.
    size_t i = 0;
    for (; i < m_queue.size() && m_queue[i]->renderPassEvent < RenderPassEvent::AfterRenderingPostProcessing;
         ++i)
        run(m_queue[i]);
    if (data.cameraData.postProcessEnabled)
        PostProcessChain::Render(camera, VolumeManager::stack(), *colorTarget, data.frameCount);
    for (; i < m_queue.size(); ++i) run(m_queue[i]);
    // Clean-up waits until all passes have run, so one pass can still use what an earlier one set
    // up; the context, and with it the temporaries, is still alive here.
    for (ScriptableRenderPass* pass : m_queue) {
        CommandBuffer cleanup("Cleanup");
        pass->FrameCleanup(cleanup);
        cleanup.Run(context);
    }
    m_queue.clear();
    colorTarget->MarkUpdated();
    // The camera is finished: its temporaries go back to the pool with the context.
    m_lastExecuted = context.executedBuffers();
    return m_lastExecuted;
}

// ---- the asset

ScriptableRendererData::ScriptableRendererData() = default;
// Defined where ScriptableRenderer is a complete type, which the unique_ptr needs to delete it;
// the header only declares the class.
ScriptableRendererData::~ScriptableRendererData() = default;

// The renderer copies the feature list when it is made, so later changes to rendererFeatures don't
// reach it.
ScriptableRenderer& ScriptableRendererData::renderer() {
    if (!m_renderer) m_renderer = std::make_unique<ScriptableRenderer>(*this);
    return *m_renderer;
}

void ScriptableRendererData::Reflect(TypeBuilder<ScriptableRendererData>& t) {
    t.Base<ScriptableObject>();
    t.Field("rendererFeatures", &ScriptableRendererData::rendererFeatures);
}

void ScriptableRendererFeature::Reflect(TypeBuilder<ScriptableRendererFeature>& t) {
    t.Field("isActive", &ScriptableRendererFeature::isActive);
}

}  // namespace Engine
