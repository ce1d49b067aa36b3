/*
 * Builds the screen picture in layers: black where needed, then the base cameras from lowest to
 * highest depth, then the canvas overlay. The render hook either draws at once or sets s_due,
 * which EnsureFrame answers by calling RenderFrame. screenBuffer supplies the texture these layers
 * share, and RenderCameraPasses chooses the renderer data that runs a camera's passes.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Screen.h"

namespace Engine {

void RenderPipeline::Install() {
    if (s_installed) return;
    s_installed = true;
    World::Get().AddHook(FramePhase::Render, [] {
        if (s_everyFrame)
            RenderFrame();
        else
            s_due = true;
    });
}

std::shared_ptr<RenderTexture> RenderPipeline::screenBuffer() {
    // A changed screen size makes a new texture instead of resizing the old one, so whoever still
    // holds the old pointer keeps the old picture and size.
    if (!s_screen || s_screen->width() != Screen::width() || s_screen->height() != Screen::height()) {
        s_screen = std::make_shared<RenderTexture>(Screen::width(), Screen::height(), 24,
                                                   RenderTextureFormat::ARGB32);
        s_screen->SetName("Screen");
        s_screen->Create();
        s_screen->pixelBuffer().Fill(Color::black());
    }
    return s_screen;
}

void RenderPipeline::RenderFrame() {
    // Cleared before any drawing, so an EnsureFrame call made while the cameras draw does not
    // start the frame again.
    s_due = false;
    std::shared_ptr<RenderTexture> screen = screenBuffer();
    std::vector<Camera*> cameras = Camera::allCameras();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [](Camera* c) { return c->renderType() != CameraRenderType::Base; }),
                  cameras.end());
    // The stable sort keeps cameras of equal depth in the order allCameras gave them, so their
    // layering does not change between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // A first camera drawing into the screen and clearing all of it paints over the black.
    const Camera* first = cameras.empty() ? nullptr : cameras.front();
    if (!first || first->targetTexture() || !SoftwareRenderer::ClearsWhole(*first, *screen))
        screen->pixelBuffer().Fill(Color::black());
    for (Camera* c : cameras) c->Render();
    RenderTarget overlay(*screen);
    CanvasRendererRegistry::DrawAll(overlay, nullptr);
    screen->MarkUpdated();
    ++s_framesRendered;
}

std::vector<std::string> RenderPipeline::RenderCameraPasses(
    Camera& camera, const std::shared_ptr<RenderTexture>& colorTarget) {
    std::shared_ptr<ScriptableRendererData> data =
        camera.rendererData() ? camera.rendererData() : s_defaultRenderer;
    // With no renderer data there are no features to run, so only post-processing needs a pass;
    // one empty data object, made on first need and kept, carries it.
    if (!data) {
        if (!camera.renderPostProcessing()) return {};
        if (!s_noFeatures) s_noFeatures = std::make_shared<ScriptableRendererData>();
        data = s_noFeatures;
    }
    return data->renderer().RenderCamera(camera, colorTarget);
}

void RenderPipeline::EnsureFrame() {
    if (s_due) RenderFrame();
}

}  // namespace Engine
