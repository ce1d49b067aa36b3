#pragma once
// The seam between the renderer and the UI toolkit: a canvas that wants to be seen implements
// this and registers itself with CanvasRendererRegistry. Each camera calls every registered
// canvas after its sprites, with itself; the frame's overlay pass calls them once more over the
// composited screen with no camera. A canvas draws only in the passes that concern it.
namespace Engine {

class Camera;
class RenderTarget;

class ICanvasRenderer {
public:
    virtual ~ICanvasRenderer() = default;
    virtual void Draw(RenderTarget& target, Camera* camera) = 0;
    // Lower orders draw first; equal orders keep the registration order.
    virtual int RenderOrder() const { return 0; }
};

}  // namespace Engine
