/*
 * Draws a renderer's camera-facing outline with gizmos, then its world box with debug lines. The
 * two use separate drawing calls: the gizmo colour is shared state and is put back, while each
 * debug line carries its own colour.
 */
#include "game/Utilities/DebugDrawBounds.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"
#include "game/Utilities/RendererExtension.h"

namespace Tarn {

using namespace Engine;

Camera* DebugDrawBounds::ActiveCamera() {
    // An installed provider's answer is returned as it is, even null; the main camera does not
    // step in.
    return s_cameraProvider ? s_cameraProvider() : Camera::main();
}

void DebugDrawBounds::GizmosDraw() {
    Renderer* renderer = m_renderer.get();
    if (!renderer) throw NullReferenceException("m_renderer is null");
    {
        // The gizmo colour comes back also when the corners cannot be had.
        struct ColorScope {
            // Read before SetColor below, so it holds the caller's colour.
            Color previous = Gizmos::color();
            ~ColorScope() { Gizmos::SetColor(previous); }
        } scope;
        Gizmos::SetColor(Color(0, 1, 1, 1));
        std::array<Vector3, 4> c = RendererExtension::GetWorldCorners(renderer, ActiveCamera());
        // The modulo closes the outline: at i = 3 it joins corner 3 to corner 0.
        for (int i = 0; i < 4; ++i) Gizmos::DrawLine(c[i], c[(i + 1) % 4]);
    }
    DrawBounds(renderer->bounds(), 0);
}

void DebugDrawBounds::DrawBounds(Bounds b, float delay) {
    const Color magenta(1, 0, 1, 1);
    const Vector3 lo = b.min(), hi = b.max();
    // Corners in ring order: each differs from the next in x or z alone, so the lines follow edges
    // and not diagonals.
    const float xs[4] = {lo.x, hi.x, hi.x, lo.x}, zs[4] = {lo.z, lo.z, hi.z, hi.z};
    // Two rings of four edges, bottom and top; the loop after them adds the four uprights.
    for (float y : {lo.y, hi.y})
        for (int i = 0; i < 4; ++i)
            DebugLines::DrawLine({xs[i], y, zs[i]}, {xs[(i + 1) % 4], y, zs[(i + 1) % 4]}, magenta, delay);
    for (int i = 0; i < 4; ++i)
        DebugLines::DrawLine({xs[i], lo.y, zs[i]}, {xs[i], hi.y, zs[i]}, magenta, delay);
}

}  // namespace Tarn
