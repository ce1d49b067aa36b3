#pragma once
// Draws what one camera sees into its target: the clear (sky panorama, solid colour or
// nothing), the sprites in its culling mask (by sorting layer, sorting order, then far to
// near), then the registered canvases. Overlay cameras of a base camera's stack follow into the
// same target without clearing colour.
#include <memory>

#include "engine/render/PanoramaSampler.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Camera;
class SpriteRenderer;

class SoftwareRenderer {
public:
    static void Render(Camera& camera);
    // The camera's pass into a given target (its viewport inside the target is the camera's
    // pixel rect); `overlay` skips the colour clear.
    static void RenderInto(Camera& camera, Texture& target, bool overlay);
    // Whether the camera's colour clear paints every pixel of `target` (a solid colour or a sky
    // over a viewport covering it), so that nothing drawn there before shows.
    static bool ClearsWhole(const Camera& camera, const Texture& target);
    // The sky as the camera sees it: axes, view tangents and lens shift.
    static PanoramaView ViewOf(const Camera& camera);

private:
    // The renderer's injected passes and the post chain over the camera's picture.
    static void RunCameraPasses(Camera& camera, const std::shared_ptr<RenderTexture>& target);
    static void DrawSprite(const Camera& camera, RenderTarget& target, const SpriteRenderer& renderer);
};

}  // namespace Engine
