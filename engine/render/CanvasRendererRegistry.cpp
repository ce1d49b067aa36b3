/*
 * Keeps raw canvas pointers in registration order and sorts a copy of them for each draw pass.
 */
#include "engine/render/CanvasRendererRegistry.h"

#include <algorithm>

#include "engine/render/RenderPipeline.h"

namespace Engine {

void CanvasRendererRegistry::Register(ICanvasRenderer* canvas) {
    if (!canvas || IsRegistered(canvas)) return;
    s_canvases.push_back(canvas);
    RenderPipeline::Install();
}

void CanvasRendererRegistry::Unregister(ICanvasRenderer* canvas) {
    s_canvases.erase(std::remove(s_canvases.begin(), s_canvases.end(), canvas), s_canvases.end());
}

bool CanvasRendererRegistry::IsRegistered(const ICanvasRenderer* canvas) {
    return std::find(s_canvases.begin(), s_canvases.end(), canvas) != s_canvases.end();
}

void CanvasRendererRegistry::DrawAll(RenderTarget& target, Camera* camera) {
    // Works on a copy because a Draw that registers or unregisters a canvas would invalidate
    // iterators into s_canvases.
    std::vector<ICanvasRenderer*> pass = s_canvases;
    // The stable sort keeps registration order between canvases of equal render order.
    std::stable_sort(pass.begin(), pass.end(), [](const ICanvasRenderer* a, const ICanvasRenderer* b) {
        return a->RenderOrder() < b->RenderOrder();
    });
    for (ICanvasRenderer* c : pass)
        if (IsRegistered(c)) c->Draw(target, camera);
}

}  // namespace Engine
