/*
 * Turns texture coordinates into colours. Sample chooses point or bilinear reading, and both reach
 * the pixels through ReadTexel, which wraps each axis on its own.
 */
#include "engine/render/Texture.h"

#include <cmath>

namespace Engine {

namespace {
// Floor to int that stays defined for NaN and huge values (they read texel 0).
int FloorToTexel(float f) {
    // NaN fails both comparisons, so the negated test catches it before the cast to int, which is
    // undefined for such values.
    if (!(f > -1.0e9f && f < 1.0e9f)) return 0;
    return static_cast<int>(std::floor(f));
}
}  // namespace

// Needs n above 0. With n 4, Repeat sends -1 to 3 and 5 to 1, while Mirror sends -1 to 0 and 5 to
// 2, repeating the edge texel.
int Texture::Wrap(int v, int n, TextureWrapMode mode) {
    if (v >= 0 && v < n) return v;
    switch (mode) {
        case TextureWrapMode::Clamp:
            return v < 0 ? 0 : n - 1;
        case TextureWrapMode::Mirror: {
            int period = 2 * n;
            int m = v % period;
            if (m < 0) m += period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            int m = v % n;
            return m < 0 ? m + n : m;
        }
    }
}

Color Texture::ReadTexel(int x, int y) const {
    return m_pixels.Get(Wrap(x, width(), wrapMode), Wrap(y, height(), wrapMode));
}

Color Texture::Sample(float u, float v) const {
    if (filterMode == FilterMode::Point) {
        return ReadTexel(FloorToTexel(u * width()), FloorToTexel(v * height()));
    }
    return SampleBilinear(u, v);
}

Color Texture::SampleBilinear(float u, float v) const {
    // With width 4, u 0.5 gives 1.5: an even mix of texels 1 and 2.
    float fx = u * width() - 0.5f;
    float fy = v * height() - 0.5f;
    int x0 = FloorToTexel(fx);
    int y0 = FloorToTexel(fy);
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    // The +1 neighbours are wrapped too, so under Repeat the last column blends with the first.
    Color c00 = ReadTexel(x0, y0), c10 = ReadTexel(x0 + 1, y0);
    Color c01 = ReadTexel(x0, y0 + 1), c11 = ReadTexel(x0 + 1, y0 + 1);
    Color bottom = Color::LerpUnclamped(c00, c10, tx);
    Color top = Color::LerpUnclamped(c01, c11, tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

}  // namespace Engine
