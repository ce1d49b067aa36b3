#pragma once
// The canvases the renderer draws (see ICanvasRenderer). Registrants unregister before they go;
// registering twice keeps one entry.
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/ICanvasRenderer.h"

namespace Engine {

class CanvasRendererRegistry {
public:
    static void Register(ICanvasRenderer* canvas);
    static void Unregister(ICanvasRenderer* canvas);
    static bool IsRegistered(const ICanvasRenderer* canvas);
    // Calls every canvas registered when the pass starts and still registered when its turn
    // comes, by render order.
    static void DrawAll(RenderTarget& target, Camera* camera);

private:
    static inline std::vector<ICanvasRenderer*> s_canvases;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] { s_canvases.clear(); });
};

}  // namespace Engine
