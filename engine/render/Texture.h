#pragma once
// What every texture has: a size, wrap and filter modes, and its pixels. Texture2D (CPU images)
// and RenderTexture (render targets) derive from it, so copies, blits and sampling take either.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/PixelBuffer.h"

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture : public Object {
public:
    std::string_view GetTypeName() const override { return "Texture"; }

    int width() const { return m_pixels.width(); }
    int height() const { return m_pixels.height(); }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // The texel at (x, y) with out-of-range coordinates folded in by the wrap mode.
    Color ReadTexel(int x, int y) const;
    // Filtered read at normalised coordinates; texel centres sit at ((i + 0.5) / width, ...).
    // Point filtering takes the nearest texel, the others blend the four around the point.
    Color Sample(float u, float v) const;
    Color SampleBilinear(float u, float v) const;
    static int Wrap(int v, int n, TextureWrapMode mode);

    // Raw storage for the renderer and the codecs; scripts use the pixel accessors.
    PixelBuffer& pixelBuffer() { return m_pixels; }
    const PixelBuffer& pixelBuffer() const { return m_pixels; }
    // Counts changes of the pixels through Apply and the render services, for caches.
    unsigned updateCount() const { return m_updateCount; }
    void MarkUpdated() { ++m_updateCount; }

protected:
    Texture() = default;
    // Destroy on an asset ends it for every handle at once.
    void OnDestroyRequested() override { MarkDead(); }
    PixelBuffer m_pixels;
    unsigned m_updateCount = 0;
};

}  // namespace Engine
