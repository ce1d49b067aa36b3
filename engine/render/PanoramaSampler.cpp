#include "engine/render/PanoramaSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = 1.57079632679490f;
constexpr float kInvTwoPi = 0.15915494309190f;
constexpr float kInvPi = 0.31830988618379f;

// arctan on [0, 1] (odd minimax polynomial).
inline float AtanUnit(float a) {
    float s = a * a;
    return a * (0.99997726f +
                s * (-0.33262347f + s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.01172120f)))));
}

inline float Atan2Fast(float y, float x) {
    float ax = std::fabs(x), ay = std::fabs(y);
    float mx = ax > ay ? ax : ay;
    float mn = ax > ay ? ay : ax;
    float a = mx > 0.0f ? mn / mx : 0.0f;
    float r = AtanUnit(a);
    r = ay > ax ? kHalfPi - r : r;
    r = x < 0.0f ? kPi - r : r;
    return y < 0.0f ? -r : r;
}

// Integer bilinear read of an 8-bit panorama with `C` channels; weights in 1/256.
template <int C>
inline void SampleRow(const PixelBuffer& src, const float* us, const float* vs, int count, uint8_t* out, int outChannels,
                      const int tint[3], bool tinted) {
    const int w = src.width(), h = src.height();
    const uint8_t* base = src.Row8(0);
    const size_t stride = static_cast<size_t>(w) * C;
    for (int i = 0; i < count; ++i) {
        float sx = us[i] * static_cast<float>(w) - 0.5f;
        float sy = vs[i] * static_cast<float>(h) - 0.5f;
        // sx >= -0.5 and sy >= -0.5, so truncation after +1 is floor.
        int x0 = static_cast<int>(sx + 1.0f) - 1;
        int y0 = static_cast<int>(sy + 1.0f) - 1;
        int wx = static_cast<int>((sx - static_cast<float>(x0)) * 256.0f);
        int wy = static_cast<int>((sy - static_cast<float>(y0)) * 256.0f);
        int x1 = x0 + 1;
        if (x0 < 0) x0 = w - 1;
        if (x1 >= w) x1 = 0;
        int y1 = y0 + 1;
        if (y0 < 0) y0 = 0;
        if (y1 >= h) y1 = h - 1;
        if (y0 >= h) y0 = h - 1;
        const uint8_t* r0 = base + static_cast<size_t>(y0) * stride;
        const uint8_t* r1 = base + static_cast<size_t>(y1) * stride;
        const uint8_t* p00 = r0 + x0 * C;
        const uint8_t* p10 = r0 + x1 * C;
        const uint8_t* p01 = r1 + x0 * C;
        const uint8_t* p11 = r1 + x1 * C;
        int iwx = 256 - wx, iwy = 256 - wy;
        uint8_t* o = out + static_cast<size_t>(i) * outChannels;
        for (int k = 0; k < 3; ++k) {
            int top = p01[k] * iwx + p11[k] * wx;
            int bottom = p00[k] * iwx + p10[k] * wx;
            int c = (bottom * iwy + top * wy + 32768) >> 16;
            if (tinted) {
                c = (c * tint[k] + 128) >> 8;
                if (c > 255) c = 255;
            }
            o[k] = static_cast<uint8_t>(c);
        }
        if (outChannels == 4) o[3] = 255;
    }
}

}  // namespace

float PanoramaSampler::FastAtan2(float y, float x) { return Atan2Fast(y, x); }

Vector2 PanoramaSampler::DirectionToUV(Vector3 d) {
    float lon = Atan2Fast(d.x, d.z);
    float lat = Atan2Fast(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    return {0.5f + lon * kInvTwoPi, 0.5f + lat * kInvPi};
}

void PanoramaSampler::Draw(const Texture& panorama, const PanoramaView& view, PixelBuffer& target, PixelRect viewport,
                           Color tint, float rotationDegrees) {
    viewport = viewport.Intersect({0, 0, target.width(), target.height()});
    if (viewport.empty() || panorama.width() <= 0 || panorama.height() <= 0) return;
    const int w = viewport.width, h = viewport.height;
    const PixelBuffer& src = panorama.pixelBuffer();
    const bool fast = src.is8Bit() && target.is8Bit();
    const bool tinted = !(tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f);
    int tintFixed[3] = {static_cast<int>(std::lround(std::clamp(tint.r, 0.0f, 255.0f) * 256.0f)),
                        static_cast<int>(std::lround(std::clamp(tint.g, 0.0f, 255.0f) * 256.0f)),
                        static_cast<int>(std::lround(std::clamp(tint.b, 0.0f, 255.0f) * 256.0f))};
    const float uOffset = -rotationDegrees / 360.0f;

    std::vector<float> us(w), vs(w);
    std::vector<uint8_t> row(fast ? 0 : static_cast<size_t>(w) * 4);
    // Direction of pixel (i, j): forward + right * ((ndcX + shift.x) * tanX) + up * ((ndcY + shift.y) * tanY).
    const Vector3 step = view.right * (2.0f * view.tanX / static_cast<float>(w));
    const float x0 = (-1.0f + 1.0f / static_cast<float>(w) + view.ndcShift.x) * view.tanX;
    for (int j = 0; j < h; ++j) {
        float ndcY = (static_cast<float>(j) + 0.5f) * 2.0f / static_cast<float>(h) - 1.0f + view.ndcShift.y;
        Vector3 rowBase = view.forward + view.up * (ndcY * view.tanY) + view.right * x0;
        const float bx = rowBase.x, by = rowBase.y, bz = rowBase.z;
        const float sx = step.x, sy = step.y, sz = step.z;
        float* __restrict uo = us.data();
        float* __restrict vo = vs.data();
        for (int i = 0; i < w; ++i) {
            float fi = static_cast<float>(i);
            float dx = bx + sx * fi, dy = by + sy * fi, dz = bz + sz * fi;
            float lon = Atan2Fast(dx, dz);
            float lat = Atan2Fast(dy, std::sqrt(dx * dx + dz * dz));
            float u = 0.5f + lon * kInvTwoPi + uOffset;
            u -= std::floor(u);
            uo[i] = u;
            vo[i] = 0.5f + lat * kInvPi;
        }
        const int ty = viewport.y + j;
        if (fast) {
            uint8_t* out = target.Row8(ty) + static_cast<size_t>(viewport.x) * target.channels();
            if (src.layout() == PixelLayout::RGBA8)
                SampleRow<4>(src, us.data(), vs.data(), w, out, target.channels(), tintFixed, tinted);
            else
                SampleRow<3>(src, us.data(), vs.data(), w, out, target.channels(), tintFixed, tinted);
            continue;
        }
        // Float images or targets: the general bilinear read.
        for (int i = 0; i < w; ++i) {
            float fx = us[i] * static_cast<float>(src.width()) - 0.5f;
            float fy = vs[i] * static_cast<float>(src.height()) - 0.5f;
            int xa = static_cast<int>(fx + 1.0f) - 1, ya = static_cast<int>(fy + 1.0f) - 1;
            float tx = fx - static_cast<float>(xa), tyw = fy - static_cast<float>(ya);
            int xb = xa + 1 >= src.width() ? 0 : xa + 1;
            if (xa < 0) xa = src.width() - 1;
            int yb = std::min(ya + 1, src.height() - 1);
            ya = std::clamp(ya, 0, src.height() - 1);
            Color c = Color::LerpUnclamped(Color::LerpUnclamped(src.Get(xa, ya), src.Get(xb, ya), tx),
                                           Color::LerpUnclamped(src.Get(xa, yb), src.Get(xb, yb), tx), tyw);
            c = c * tint;
            c.a = 1.0f;
            target.Set(viewport.x + i, ty, c);
        }
    }
}

}  // namespace Engine
