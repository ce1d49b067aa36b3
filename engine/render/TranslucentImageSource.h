#pragma once
// Sits on a camera and keeps a blurred copy of what that camera renders, downsampled by
// 2^downsample on each side and smoothed by `iteration` box-blur passes, for the translucent
// images that show it behind themselves. The copy is made when it is first read in a frame and
// reused for the rest of that frame, so headless frames pay nothing until someone reads it.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRect.h"

namespace Engine {

class Camera;
class Texture2D;

class TranslucentImageSource : public MonoBehaviour {
public:
    static constexpr int kMaxDownsample = 6;

    int downsample = 1;
    int iteration = 2;

    // The copy of the camera's pass as of this frame; null without an enabled camera on this
    // object or when its viewport is empty.
    const Texture2D* BlurredScreen();
    // The camera's viewport in its target's pixels: the area the copy stands for.
    Rect ScreenRect() const;
    // Whether BlurredScreen gives a copy now (an enabled camera with a viewport), without
    // making one.
    bool HasScreen() const;
    // The copy's pixels inside `rect` (copy pixels, clipped to the copy), rows bottom-up.
    PixelBuffer ReadRect(PixelRect rect);
    // The next read makes a new copy even within the same frame, blurred afresh even when the
    // camera renders what it rendered before.
    void Invalidate() {
        m_madeFrame = -1;
        m_blurAfresh = true;
    }
    int copiesMade() const { return m_copiesMade; }
    // Copies actually blurred: a frame whose camera renders the same bytes as the last blurred
    // one keeps that copy.
    int blursMade() const { return m_blursMade; }

    // True while some source renders its camera for a copy: translucent images draw nothing then,
    // so a copy never shows an older copy of itself.
    static bool IsMakingCopy();

    // The float planes a blur works in, kept by the caller so that a blur each frame allocates
    // nothing once they have grown.
    struct BlurBuffers {
        std::vector<float> a, b;
    };

    // `area` of `src`, averaged over blocks of 2^downsample pixels (a partial block at the top or
    // right averages what it has), then `iterations` passes of a 3 x 3 box blur with clamped
    // edges. `out` becomes RGBA8 of ceil(area / 2^downsample).
    static void Blur(const PixelBuffer& src, PixelRect area, int downsample, int iterations,
                     PixelBuffer& out);
    static void Blur(const PixelBuffer& src, PixelRect area, int downsample, int iterations, PixelBuffer& out,
                     BlurBuffers& buffers);

    static void Reflect(TypeBuilder<TranslucentImageSource>& t);

private:
    Camera* SourceCamera() const;

    std::shared_ptr<Texture2D> m_copy;
    std::shared_ptr<Texture2D> m_scratch;
    // What the copy was last blurred from, and how.
    std::shared_ptr<Texture2D> m_blurredScene;
    PixelRect m_blurredArea;
    int m_blurredDownsample = 0;
    int m_blurredIteration = 0;
    bool m_blurAfresh = false;
    BlurBuffers m_buffers;
    int m_madeFrame = -1;
    int m_copiesMade = 0;
    int m_blursMade = 0;
};

}  // namespace Engine
