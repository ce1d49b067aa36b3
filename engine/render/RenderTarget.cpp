/*
 * Draws into a texture's pixel buffer through two nested rectangles: the viewport, which offsets
 * coordinates, and the clip, which limits writes. The shape methods ask Covered for the pixel
 * range, work out a colour at each pixel centre and hand it to BlendPixel, which checks the clip
 * again and blends. Clear and SetPixel replace pixels without blending.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
// Casting a float outside the int range is undefined, so the value is held to 100000000 either
// way, which also keeps the difference of two results inside an int. The negated tests send NaN to
// the lower limit.
int CeilPixel(float v) {
    if (!(v > -1.0e8f)) return -100000000;
    if (!(v < 1.0e8f)) return 100000000;
    return static_cast<int>(std::ceil(v));
}
}  // namespace

RenderTarget::RenderTarget(Texture& texture, PixelRect viewport)
    : m_texture(&texture), m_viewport(viewport.Intersect({0, 0, texture.width(), texture.height()})) {
    // Reads width() and height(), so it has to follow the viewport's initialisation.
    ClearClipRect();
}

// Example: red with alpha 0.25 over opaque blue gives red 0.25, blue 0.75 and alpha 0.25 + 1 *
// 0.75 = 1.
Color RenderTarget::BlendOver(Color dst, Color src) {
    float a = src.a;
    if (a >= 1.0f) return src;
    if (a <= 0.0f) return dst;
    float k = 1.0f - a;
    return {src.r * a + dst.r * k, src.g * a + dst.g * k, src.b * a + dst.b * k, a + dst.a * k};
}

Color RenderTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color();
    return m_texture->pixelBuffer().Get(m_viewport.x + x, m_viewport.y + y);
}

void RenderTarget::SetPixel(int x, int y, Color c) {
    if (!Writable(x, y)) return;
    m_texture->pixelBuffer().Set(m_viewport.x + x, m_viewport.y + y, c);
}

void RenderTarget::BlendPixel(int x, int y, Color c) {
    if (!Writable(x, y) || c.a <= 0.0f) return;
    PixelBuffer& p = m_texture->pixelBuffer();
    int px = m_viewport.x + x, py = m_viewport.y + y;
    p.Set(px, py, c.a >= 1.0f ? c : BlendOver(p.Get(px, py), c));
}

void RenderTarget::Clear(Color c) {
    // An empty clip has no first pixel to write, and the copies below work on raw rows without
    // further bounds checks.
    if (m_clip.empty()) return;
    // The colour is converted once, into the clip's first pixel; the rest of that row repeats it
    // and the other rows copy that row (a camera clearing to its colour did this per pixel).
    PixelBuffer& buffer = m_texture->pixelBuffer();
    const int x0 = m_viewport.x + m_clip.x, y0 = m_viewport.y + m_clip.y;
    buffer.Set(x0, y0, c);
    const size_t pixel = static_cast<size_t>(buffer.channels()) * (buffer.is8Bit() ? 1 : sizeof(float));
    const size_t row = pixel * static_cast<size_t>(m_clip.width);
    auto rowAt = [&buffer, pixel, x0](int y) {
        uint8_t* start = buffer.is8Bit() ? buffer.Row8(y) : reinterpret_cast<uint8_t*>(buffer.RowF(y));
        return start + pixel * static_cast<size_t>(x0);
    };
    uint8_t* first = rowAt(y0);
    // The filled part doubles on each pass: a row of 10 four-byte pixels is completed by copies of
    // 4, 8, 16 and 8 bytes. n never exceeds done, so source and destination do not overlap, as
    // memcpy requires.
    for (size_t done = pixel; done < row;) {
        const size_t n = std::min(done, row - done);
        std::memcpy(first + done, first, n);
        done += n;
    }
    for (int y = y0 + 1; y < y0 + m_clip.height; ++y) std::memcpy(rowAt(y), first, row);
}

// Example: from 1.2 to 3.5 the bounds become ceil(0.7) = 1 and ceil(3.0) = 3, so pixels 1 and 2
// are covered. The open upper end keeps rectangles that share an edge from blending the same pixel
// twice.
PixelRect RenderTarget::Covered(float x0, float y0, float x1, float y1) const {
    // Pixel i is covered when x0 <= i + 0.5 < x1.
    int ix0 = CeilPixel(x0 - 0.5f), iy0 = CeilPixel(y0 - 0.5f);
    int ix1 = CeilPixel(x1 - 0.5f), iy1 = CeilPixel(y1 - 0.5f);
    return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0}.Intersect(m_clip);
}

void RenderTarget::FillRect(const Rect& rect, Color color) {
    PixelRect r = Covered(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
    for (int y = r.y; y < r.yMax(); ++y)
        for (int x = r.x; x < r.xMax(); ++x) BlendPixel(x, y, color);
}

void RenderTarget::DrawTexture(const Rect& rect, const Texture& texture, const Rect& uvRect, Color tint) {
    // The size divides below, so a zero width or height has to leave here.
    if (rect.width == 0 || rect.height == 0) return;
    PixelRect r = Covered(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
    for (int y = r.y; y < r.yMax(); ++y) {
        float v = uvRect.y + (static_cast<float>(y) + 0.5f - rect.y) / rect.height * uvRect.height;
        for (int x = r.x; x < r.xMax(); ++x) {
            // Samples at the pixel centre: in a rectangle 4 wide starting at 0, with the full uv
            // range, pixel 0 reads u = 0.5 / 4 = 0.125.
            float u = uvRect.x + (static_cast<float>(x) + 0.5f - rect.x) / rect.width * uvRect.width;
            BlendPixel(x, y, texture.Sample(u, v) * tint);
        }
    }
}

void RenderTarget::DrawQuad(Vector2 bottomLeft, Vector2 bottomRight, Vector2 topLeft, const Texture* texture,
                            const Rect& uvRect, Color tint) {
    Vector2 ax = bottomRight - bottomLeft, ay = topLeft - bottomLeft;
    float det = ax.x * ay.y - ax.y * ay.x;
    // det is the signed area of the parallelogram; near zero the edges are parallel or have no
    // length, and the inverse below would blow up.
    if (std::fabs(det) < 1e-12f) return;
    Vector2 topRight = bottomRight + ay;
    float minX = std::fmin(std::fmin(bottomLeft.x, bottomRight.x), std::fmin(topLeft.x, topRight.x));
    float maxX = std::fmax(std::fmax(bottomLeft.x, bottomRight.x), std::fmax(topLeft.x, topRight.x));
    float minY = std::fmin(std::fmin(bottomLeft.y, bottomRight.y), std::fmin(topLeft.y, topRight.y));
    float maxY = std::fmax(std::fmax(bottomLeft.y, bottomRight.y), std::fmax(topLeft.y, topRight.y));
    // The box may be a pixel too large on the upper sides, because the test of s and t decides
    // what is drawn.
    PixelRect r = Covered(minX, minY, maxX + 1.0f, maxY + 1.0f);
    float inv = 1.0f / det;
    for (int y = r.y; y < r.yMax(); ++y) {
        for (int x = r.x; x < r.xMax(); ++x) {
            Vector2 p{static_cast<float>(x) + 0.5f - bottomLeft.x,
                      static_cast<float>(y) + 0.5f - bottomLeft.y};
            // Solves p = s * ax + t * ay. With ax = (4, 0) and ay = (0, 2), det is 8, and p =
            // (0.5, 0.5) gives s = 1 / 8 = 0.125 and t = 2 / 8 = 0.25.
            float s = (p.x * ay.y - p.y * ay.x) * inv;
            float t = (ax.x * p.y - ax.y * p.x) * inv;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            Color c = tint;
            if (texture)
                c = texture->Sample(uvRect.x + s * uvRect.width, uvRect.y + t * uvRect.height) * tint;
            BlendPixel(x, y, c);
        }
    }
}

}  // namespace Engine
