/*
 * Fills the active render texture, or the screen buffer when none is active, and marks it updated
 * only if colour was cleared.
 */
#include "engine/render/GL.h"

#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void GL::Clear(bool /*clearDepth*/, bool clearColor, Color backgroundColor, float /*depth*/) {
    std::shared_ptr<RenderTexture> target = RenderTexture::active();
    if (!target) target = RenderPipeline::screenBuffer();
    if (clearColor) {
        target->pixelBuffer().Fill(backgroundColor);
        target->MarkUpdated();
    }
}

}  // namespace Engine
