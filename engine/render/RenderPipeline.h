#pragma once
// The frame's composition: the screen buffer (what cameras without a target draw into, sized
// like Screen), every enabled base camera by depth, then the canvases' overlay pass.
//
// Frames are composited on demand: the render phase of each frame only marks the frame as
// due, and the first read of the screen after that (ScreenCapture, ReadPixels with no active
// render texture, EnsureFrame) draws it, so frames nobody looks at cost nothing. A frame drawn
// on demand shows the world as it is at the read, after that frame's deferred destructions.
// SetRenderEveryFrame(true) draws in the render phase instead.
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class ScriptableRendererData;

class RenderPipeline {
public:
    // Hooks the pipeline into the frame loop once; cameras and canvases call it.
    static void Install();
    static std::shared_ptr<RenderTexture> screenBuffer();
    // Draws the frame now.
    static void RenderFrame();
    // Draws the frame when a render phase has passed since the last one was drawn.
    static void EnsureFrame();
    static void SetRenderEveryFrame(bool everyFrame) { s_everyFrame = everyFrame; }
    static bool renderEveryFrame() { return s_everyFrame; }
    // The renderer of cameras that name none (its features apply to them); null: no features.
    static void SetDefaultRenderer(std::shared_ptr<ScriptableRendererData> data) {
        s_defaultRenderer = std::move(data);
    }
    static const std::shared_ptr<ScriptableRendererData>& defaultRenderer() { return s_defaultRenderer; }
    // After a camera's scene is drawn into `colorTarget`: its renderer's injected passes and, with
    // post-processing on, the post chain. The names of the command buffers that ran.
    static std::vector<std::string> RenderCameraPasses(Camera& camera,
                                                       const std::shared_ptr<RenderTexture>& colorTarget);
    // Frames drawn so far.
    static int framesRendered() { return s_framesRendered; }

private:
    static inline bool s_installed = false;
    static inline bool s_everyFrame = false;
    static inline bool s_due = false;
    static inline int s_framesRendered = 0;
    static inline std::shared_ptr<RenderTexture> s_screen;
    static inline std::shared_ptr<ScriptableRendererData> s_defaultRenderer;
    static inline std::shared_ptr<ScriptableRendererData> s_noFeatures;
    // The world's reset drops the render hook, so Install adds it again.
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] {
        s_installed = s_everyFrame = s_due = false;
        s_framesRendered = 0;
        s_screen.reset();
        s_defaultRenderer.reset();
        s_noFeatures.reset();
    });
};

}  // namespace Engine
