#pragma once
// Debug drawing of a renderer: its four corners as the camera of the view on screen sees them
// (a cyan gizmo outline) and its world box (twelve magenta debug lines).
#include <functional>

#include "engine/core/Object.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Tarn {

class DebugDrawBounds {
public:
    explicit DebugDrawBounds(Engine::Renderer* renderer) : m_renderer(renderer) {}

    // Throws NullReferenceException "m_renderer is null" without (or after the end of) the
    // renderer; the errors of RendererExtension::GetWorldCorners reach the caller.
    void GizmosDraw();

    // Finds the camera of the view on screen. The views and their camera manager live above
    // this helper, so they install the lookup; until then the main camera is taken.
    using CameraProvider = std::function<Engine::Camera*()>;
    static void SetActiveCameraProvider(CameraProvider provider) { s_cameraProvider = std::move(provider); }
    static Engine::Camera* ActiveCamera();

private:
    void DrawBounds(Engine::Bounds b, float delay = 0);
    Engine::Ref<Engine::Renderer> m_renderer;
    static inline CameraProvider s_cameraProvider;
    [[maybe_unused]] static inline const bool s_reset =
        Engine::WorldReset::Register([] { s_cameraProvider = CameraProvider(); });
};

}  // namespace Tarn
