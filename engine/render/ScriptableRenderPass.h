#pragma once
// A pass a renderer feature injects into a camera's drawing. Per camera, in order: OnCameraSetup,
// Configure (with the camera target's description), Execute, and after the camera's post chain
// FrameCleanup. Passes run sorted by their event, in the order enqueued within one event.
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"

namespace Engine {

enum class RenderPassEvent {
    BeforeRendering = 0,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000
};

class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;

    virtual void OnCameraSetup(CommandBuffer&, RenderingData&) {}
    virtual void Configure(CommandBuffer&, const RenderTextureDescriptor&) {}
    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;
    virtual void FrameCleanup(CommandBuffer&) {}
};

}  // namespace Engine
