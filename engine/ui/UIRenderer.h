#pragma once
// Draws the UI canvases into the frame: overlay canvases in the overlay pass over the screen,
// camera canvases in their camera's pass, world canvases in the pass of every camera that sees
// their layer. Root canvases draw by sorting order, then hierarchy; graphics in hierarchy order
// (later siblings on top), clipped by the rect masks above them, their colour times the alpha
// of the canvas groups above them, blended over what is there (straight alpha).
#include "engine/render/ICanvasRenderer.h"

namespace Engine {

class Canvas;
class Graphic;
class RenderTarget;

class UIRenderer : public ICanvasRenderer {
public:
    // Registers the one UI renderer with the frame (canvases call it when enabled).
    static void Install();
    static UIRenderer& Instance();

    void Draw(RenderTarget& target, Camera* camera) override;
    // After the sprites of the camera passes; the canvases' own order decides among canvases.
    int RenderOrder() const override { return 0; }

    // Draws one root canvas (and the canvases nested in it) into the target as `camera` sees
    // it (null: the screen, one pixel per canvas unit at its scale).
    static void DrawCanvas(RenderTarget& target, Canvas& root, Camera* camera);
};

}  // namespace Engine
