#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TARN_UI_AVX2 1
#endif

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ReusedList.h"
#include "engine/render/RowBands.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/render/WidePaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TranslucentImage.h"

// Registrations declared beside their types, compiled here once (the renderer is what masks serve).
template struct Engine::RegisterComponent<Engine::RectMask2D>;

namespace Engine {

void RectMask2D::Reflect(TypeBuilder<RectMask2D>&) {}

namespace {

// Where a graphic's local rectangle lands on the target: local point l maps to
// origin + l.x * ex + l.y * ey (target pixels).
struct Placement {
    Vector2 origin, ex, ey;
    Vector2 At(float x, float y) const { return origin + ex * x + ey * y; }
    // Target pixels per local unit along x.
    float scale() const { return ex.magnitude(); }
};

bool ToTarget(const RenderTarget& target, Camera* camera, Vector3 world, Vector2& out) {
    if (!camera) {
        out = {world.x, world.y};
        return true;
    }
    Vector3 s = camera->WorldToScreenPoint(world);
    if (!(s.z > 0)) return false;
    out = {s.x - static_cast<float>(target.viewport().x), s.y - static_cast<float>(target.viewport().y)};
    return true;
}

bool PlacementOf(const RenderTarget& target, Camera* camera, const RectTransform& rt, Placement& out) {
    Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0) return false;
    auto corners = rt.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    Vector2 bl, tl, br;
    if (!ToTarget(target, camera, corners[0], bl) || !ToTarget(target, camera, corners[1], tl) ||
        !ToTarget(target, camera, corners[3], br))
        return false;
    out.ex = (br - bl) / r.width;
    out.ey = (tl - bl) / r.height;
    out.origin = bl - out.ex * r.x - out.ey * r.y;
    return true;
}

// Pixels whose centres lie inside the box of a mask's corners.
PixelRect MaskPixels(const RenderTarget& target, Camera* camera, const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 p;
        if (!ToTarget(target, camera, c, p)) return {};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    return {edge(x0), edge(y0), edge(x1) - edge(x0), edge(y1) - edge(y0)};
}

using LocalTest = std::function<bool(float, float)>;

void Grow(PixelRect& box, int x, int y) {
    if (box.empty()) {
        box = {x, y, 1, 1};
        return;
    }
    const int x0 = std::min(box.x, x), y0 = std::min(box.y, y);
    const int x1 = std::max(box.xMax(), x + 1), y1 = std::max(box.yMax(), y + 1);
    box = {x0, y0, x1 - x0, y1 - y0};
}

// A translucent colour's blend in 16-bit integer steps: per channel out = min(65535, (d * 256 * mul
// >> 16) + add) >> 8, one multiply-high per channel. The float blend rounds halves to even, which
// no such step can do for every colour, so a colour takes it only when it gives the float
// blend's very bytes for all 256 values of each channel (most colours do); the fits of the last
// colours are kept.
struct IntegerBlend {
    bool exact = false;
    uint16_t mul[4] = {}, add[4] = {};
};

// Rounded as lrint does (to nearest, halves to even), without the library call.
inline uint8_t FloatBlendByte(float v) {
    v = v <= 0.0f ? 0.0f : v >= 1.0f ? 1.0f : v;
#if defined(__SSE2__)
    return static_cast<uint8_t>(_mm_cvtss_si32(_mm_set_ss(v * 255.0f)));
#else
    return static_cast<uint8_t>(std::lrint(v * 255.0f));
#endif
}

// Colour c over the RGBA8 pixel at d: left alone when its alpha is 0 or less, stored when 1 or
// more, else c * a + d * (1 - a) / 255 per channel (alpha: a + d * (1 - a) / 255).
[[gnu::always_inline]] inline void BlendOverBytes(uint8_t* d, Color c) {
    const float a = c.a;
    if (a <= 0.0f) return;
    if (a >= 1.0f) {
        d[0] = FloatBlendByte(c.r), d[1] = FloatBlendByte(c.g), d[2] = FloatBlendByte(c.b), d[3] = 255;
        return;
    }
    const float k = (1.0f - a) * (1.0f / 255.0f);
    d[0] = FloatBlendByte(c.r * a + static_cast<float>(d[0]) * k);
    d[1] = FloatBlendByte(c.g * a + static_cast<float>(d[1]) * k);
    d[2] = FloatBlendByte(c.b * a + static_cast<float>(d[2]) * k);
    d[3] = FloatBlendByte(a + static_cast<float>(d[3]) * k);
}

// The step for one channel whose float blend is FloatBlendByte(add + d * k); false when none of
// the steps near the nominal one gives every byte.
bool FitChannel(float add, float k, float keep, uint16_t& mulOut, uint16_t& addOut) {
    uint8_t want[256];
    for (int d = 0; d < 256; ++d) want[d] = FloatBlendByte(add + static_cast<float>(d) * k);
    const long mul0 = std::lround(static_cast<double>(keep) * 65536.0);
    const long add0 = std::lround(static_cast<double>(add) * 255.0 * 256.0 + 128.0);
    static constexpr int kMulSteps[] = {0, -1, 1, -2, 2, -3, 3};
    for (int dm : kMulSteps) {
        const long m = mul0 + dm;
        if (m < 0 || m > 65535) continue;
        for (int da = -8; da <= 8; ++da) {
            const long a = add0 + da;
            if (a < 0 || a > 65535) continue;
            bool ok = true;
            for (int d = 0; d < 256 && ok; ++d) {
                const unsigned t = (static_cast<unsigned>(d << 8) * static_cast<unsigned>(m)) >> 16;
                ok = (std::min(t + static_cast<unsigned>(a), 65535u) >> 8) == want[d];
            }
            if (ok) {
                mulOut = static_cast<uint16_t>(m);
                addOut = static_cast<uint16_t>(a);
                return true;
            }
        }
    }
    return false;
}

const IntegerBlend& FitIntegerBlend(Color c) {
    struct Entry {
        Color colour;
        IntegerBlend blend;
        bool used = false;
    };
    static thread_local Entry cache[8];
    static thread_local int next = 0;
    for (const Entry& e : cache)
        if (e.used && e.colour.r == c.r && e.colour.g == c.g && e.colour.b == c.b && e.colour.a == c.a)
            return e.blend;
    Entry& e = cache[next];
    next = (next + 1) % 8;
    e.used = true;
    e.colour = c;
    e.blend = {};
    const float a = c.a, k = (1.0f - a) * (1.0f / 255.0f);
    const float adds[4] = {c.r * a, c.g * a, c.b * a, a};
    bool exact = true;
    for (int ch = 0; ch < 4 && exact; ++ch)
        exact = FitChannel(adds[ch], k, 1.0f - a, e.blend.mul[ch], e.blend.add[ch]);
    e.blend.exact = exact;
    return e.blend;
}

// Blends into the target, straight on its bytes when it is an RGBA8 buffer (the screen and
// render textures are), else through the target. Coordinates are viewport pixels already
// inside the clip rectangle.
class Writer {
public:
    explicit Writer(RenderTarget& target)
        : m_target(target),
          m_pixels(target.texture().pixelBuffer()),
          m_fast(m_pixels.layout() == PixelLayout::RGBA8),
          m_vp(target.viewport()),
          m_base(m_fast ? m_pixels.Row8(0) : nullptr),
          m_stride(static_cast<size_t>(m_pixels.width()) * 4) {}

    bool direct() const { return m_fast; }
    // The bytes of pixel (x, y) (direct() only); a row's pixels follow one another.
    uint8_t* At(int x, int y) const {
        return m_base + static_cast<size_t>(m_vp.y + y) * m_stride + static_cast<size_t>(m_vp.x + x) * 4;
    }

    [[gnu::always_inline]] void Blend(int x, int y, Color c) {
        if (!m_fast) {
            m_target.BlendPixel(x, y, c);
            return;
        }
        BlendOverBytes(At(x, y), c);
    }

    // One colour over the pixels [x0, x1) of row y, the same bytes as Blend of each: an opaque
    // colour is stored, a translucent one blended four pixels at a time in the same float steps
    // (no fused multiply-add, so each product and sum rounds as in Blend).
    // `fit` is FitIntegerBlend(c) for spans of 16 pixels or more (null: the float steps).
    void BlendSpan(int x0, int x1, int y, Color c, const IntegerBlend* fit) {
        const float a = c.a;
        if (a <= 0.0f || x0 >= x1) return;
        if (!m_fast) {
            for (int x = x0; x < x1; ++x) m_target.BlendPixel(x, y, c);
            return;
        }
        uint8_t* d = At(x0, y);
        const int n = x1 - x0;
        if (a >= 1.0f) {
            const uint8_t px[4] = {Byte(c.r), Byte(c.g), Byte(c.b), 255};
            uint32_t v;
            std::memcpy(&v, px, 4);
            for (int i = 0; i < n; ++i) std::memcpy(d + static_cast<size_t>(i) * 4, &v, 4);
            return;
        }
        const float k = (1.0f - a) * (1.0f / 255.0f);
        const float cr = c.r * a, cg = c.g * a, cb = c.b * a;
        int i = 0;
#if defined(__SSE2__)
        if (n >= 16 && fit && fit->exact) {
            {
                const __m128i none = _mm_setzero_si128();
                auto lanes = [](const uint16_t(&v)[4]) {  // two pixels' channels
                    return _mm_setr_epi16(static_cast<short>(v[0]), static_cast<short>(v[1]),
                                          static_cast<short>(v[2]), static_cast<short>(v[3]),
                                          static_cast<short>(v[0]), static_cast<short>(v[1]),
                                          static_cast<short>(v[2]), static_cast<short>(v[3]));
                };
                const __m128i mul = lanes(fit->mul), add = lanes(fit->add);
                for (; i + 4 <= n; i += 4) {
                    uint8_t* p = d + static_cast<size_t>(i) * 4;
                    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                    // Each byte in the high half of a 16-bit lane: d * 256.
                    const __m128i lo =
                        _mm_adds_epu16(_mm_mulhi_epu16(_mm_unpacklo_epi8(none, four), mul), add);
                    const __m128i hi =
                        _mm_adds_epu16(_mm_mulhi_epu16(_mm_unpackhi_epi8(none, four), mul), add);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                                     _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
                }
            }
        }
        const __m128 add = _mm_setr_ps(cr, cg, cb, a), mul = _mm_set1_ps(k);
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), full = _mm_set1_ps(255.0f);
        const __m128i none = _mm_setzero_si128();
        auto channel = [&](__m128i bytes) {  // Byte(add + d * k) of one pixel's four channels
            __m128 v = _mm_add_ps(add, _mm_mul_ps(_mm_cvtepi32_ps(bytes), mul));
            v = _mm_min_ps(_mm_max_ps(v, zero), one);
            return _mm_cvtps_epi32(_mm_mul_ps(v, full));
        };
        for (; i + 4 <= n; i += 4) {
            uint8_t* p = d + static_cast<size_t>(i) * 4;
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i lo = _mm_unpacklo_epi8(four, none), hi = _mm_unpackhi_epi8(four, none);
            const __m128i p0 = channel(_mm_unpacklo_epi16(lo, none)),
                          p1 = channel(_mm_unpackhi_epi16(lo, none));
            const __m128i p2 = channel(_mm_unpacklo_epi16(hi, none)),
                          p3 = channel(_mm_unpackhi_epi16(hi, none));
            const __m128i out = _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
        }
#endif
        for (; i < n; ++i) {
            uint8_t* p = d + static_cast<size_t>(i) * 4;
            p[0] = Byte(cr + static_cast<float>(p[0]) * k);
            p[1] = Byte(cg + static_cast<float>(p[1]) * k);
            p[2] = Byte(cb + static_cast<float>(p[2]) * k);
            p[3] = Byte(a + static_cast<float>(p[3]) * k);
        }
    }

private:
    static uint8_t Byte(float v) {
        return FloatBlendByte(v);
    }
    RenderTarget& m_target;
    PixelBuffer& m_pixels;
    bool m_fast;
    PixelRect m_vp;
    uint8_t* m_base;
    size_t m_stride;
};

// Reads a texture as Texture::Sample does (filter and wrap modes), straight from the bytes of an
// 8-bit texture.
class Sampler {
public:
    explicit Sampler(const Texture& t)
        : m_texture(t),
          m_pixels(t.pixelBuffer()),
          m_fast(m_pixels.is8Bit() && m_pixels.width() > 0 && m_pixels.height() > 0),
          m_channels(m_pixels.channels()),
          m_w(m_pixels.width()),
          m_h(m_pixels.height()),
          m_point(t.filterMode == FilterMode::Point),
          m_base(m_fast ? m_pixels.Row8(0) : nullptr),
          m_stride(static_cast<size_t>(m_w) * m_channels) {}

    // The one colour every texel a patch can read has (its uv rectangle and the bilinear
    // neighbours), so the patch is a plain fill; nothing when they differ or it is too big to look.
    std::optional<Color> UniformOver(const Rect& uv) const {
        if (!m_fast) return std::nullopt;
        const float w = static_cast<float>(m_w), h = static_cast<float>(m_h);
        const float u0 = std::min(uv.x, uv.xMax()) * w, u1 = std::max(uv.x, uv.xMax()) * w;
        const float v0 = std::min(uv.y, uv.yMax()) * h, v1 = std::max(uv.y, uv.yMax()) * h;
        const int x0 = Floor(u0 - 0.5f) - 1, x1 = Floor(u1 + 0.5f) + 1;
        const int y0 = Floor(v0 - 0.5f) - 1, y1 = Floor(v1 + 0.5f) + 1;
        if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > 4096) return std::nullopt;
        const Color first = Texel(x0, y0);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!(Texel(x, y) == first)) return std::nullopt;
        return first;
    }

    Color operator()(float u, float v) const {
        if (!m_fast) return m_texture.Sample(u, v);
        if (m_point) return Texel(Floor(u * static_cast<float>(m_w)), Floor(v * static_cast<float>(m_h)));
        float fx = u * static_cast<float>(m_w) - 0.5f, fy = v * static_cast<float>(m_h) - 0.5f;
        int x0 = Floor(fx), y0 = Floor(fy);
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        Color bottom = Color::LerpUnclamped(Texel(x0, y0), Texel(x0 + 1, y0), tx);
        Color top = Color::LerpUnclamped(Texel(x0, y0 + 1), Texel(x0 + 1, y0 + 1), tx);
        return Color::LerpUnclamped(bottom, top, ty);
    }

    // The same read split along the axes, for a rectangle whose u follows the column and v the
    // row: where one coordinate lands (both texels, wrapped, and the second's weight) and the
    // texel at wrapped coordinates. operator() is Texel(Along(u)) and Texel(Along(v)) combined.
    struct Axis {
        int first, second;
        float weight;  // of the second texel; point reads take the first alone
    };
    Axis AlongU(float u) const { return Along(u, m_w); }
    Axis AlongV(float v) const { return Along(v, m_h); }
    bool empty() const { return m_w <= 0 || m_h <= 0; }
    int width() const { return m_w; }
    int height() const { return m_h; }
    TextureWrapMode wrap() const { return m_texture.wrapMode; }
    // The bytes of texel row y when the texture is 8-bit RGBA read straight (else null).
    const uint8_t* Rgba8Row(int y) const {
        return m_fast && m_channels == 4 && !m_floats ? m_base + static_cast<size_t>(y) * m_stride : nullptr;
    }
    bool point() const { return m_fast ? m_point : m_texture.filterMode == FilterMode::Point; }
    Color TexelWrapped(int x, int y) const {
        if (m_floats) {  // as PixelBuffer::Get reads an RGBA float texel
            const float* p =
                m_floats + (static_cast<size_t>(y) * static_cast<size_t>(m_w) + static_cast<size_t>(x)) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        if (!m_fast) return m_texture.ReadTexel(x, y);
        const uint8_t* p = m_base + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * m_channels;
        constexpr float k = 1.0f / 255.0f;
        return {p[0] * k, p[1] * k, p[2] * k, m_channels == 4 ? p[3] * k : 1.0f};
    }

private:
    Axis Along(float c, int n) const {
        auto wrap = [&](int i) {
            return static_cast<unsigned>(i) >= static_cast<unsigned>(n)
                       ? Texture::Wrap(i, n, m_texture.wrapMode)
                       : i;
        };
        if (point()) return {wrap(Floor(c * static_cast<float>(n))), 0, 0.0f};
        const float f = c * static_cast<float>(n) - 0.5f;
        const int i = Floor(f);
        return {wrap(i), wrap(i + 1), f - static_cast<float>(i)};
    }
    static int Floor(float f) { return f > -1.0e9f && f < 1.0e9f ? static_cast<int>(std::floor(f)) : 0; }
    Color Texel(int x, int y) const {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_w))
            x = Texture::Wrap(x, m_w, m_texture.wrapMode);
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(m_h))
            y = Texture::Wrap(y, m_h, m_texture.wrapMode);
        return TexelWrapped(x, y);
    }
    const Texture& m_texture;
    const PixelBuffer& m_pixels;
    bool m_fast;
    int m_channels, m_w, m_h;
    bool m_point;
    const uint8_t* m_base;
    size_t m_stride;
    const float* m_floats = m_pixels.layout() == PixelLayout::RGBAF ? m_pixels.RowF(0) : nullptr;
};

// One column of an upright textured rectangle: its pixel and where its u lands in the texture.
struct PatchColumn {
    int x;
    Sampler::Axis u;
};

// A texel row's two texels of each column blended, as Color::LerpUnclamped of the texels' floats
// (byte * (1 / 255)) does it: first + (second - first) * weight, channel by channel.
void LerpTexelRowScalar(const uint8_t* row, const PatchColumn* columns, size_t begin, size_t end,
                        Color* out) {
    constexpr float k = 1.0f / 255.0f;
    for (size_t i = begin; i < end; ++i) {
        const Sampler::Axis& u = columns[i].u;
        const uint8_t* p = row + static_cast<size_t>(u.first) * 4;
        const uint8_t* q = row + static_cast<size_t>(u.second) * 4;
        const Color a{p[0] * k, p[1] * k, p[2] * k, p[3] * k}, b{q[0] * k, q[1] * k, q[2] * k, q[3] * k};
        out[i] = Color::LerpUnclamped(a, b, u.weight);
    }
}

#if defined(__SSE2__)
inline __m128 TexelFloats(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    const __m128i none = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), none), none);
    return _mm_mul_ps(_mm_cvtepi32_ps(wide), _mm_set1_ps(1.0f / 255.0f));
}

size_t LerpTexelRowByOne(const uint8_t* row, const PatchColumn* columns, size_t n, Color* out) {
    static_assert(sizeof(Color) == 4 * sizeof(float));
    for (size_t i = 0; i < n; ++i) {
        const Sampler::Axis& u = columns[i].u;
        const __m128 a = TexelFloats(row + static_cast<size_t>(u.first) * 4);
        const __m128 b = TexelFloats(row + static_cast<size_t>(u.second) * 4);
        _mm_storeu_ps(&out[i].r, _mm_add_ps(a, _mm_mul_ps(_mm_sub_ps(b, a), _mm_set1_ps(u.weight))));
    }
    return n;
}
#endif

#if defined(TARN_UI_AVX2)
__attribute__((target("avx2"))) inline __m256 TwoTexelFloats(const uint8_t* p, const uint8_t* q) {
    int32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, q, 4);
    const __m256i wide = _mm256_cvtepu8_epi32(_mm_unpacklo_epi32(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b)));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(wide), _mm256_set1_ps(1.0f / 255.0f));
}

// Two columns at a time; returns how many it blended.
__attribute__((target("avx2"))) size_t LerpTexelRowByTwo(const uint8_t* row, const PatchColumn* columns,
                                                         size_t n, Color* out) {
    size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const Sampler::Axis &u = columns[i].u, &v = columns[i + 1].u;
        const __m256 a =
            TwoTexelFloats(row + static_cast<size_t>(u.first) * 4, row + static_cast<size_t>(v.first) * 4);
        const __m256 b =
            TwoTexelFloats(row + static_cast<size_t>(u.second) * 4, row + static_cast<size_t>(v.second) * 4);
        const __m256 w = _mm256_setr_m128(_mm_set1_ps(u.weight), _mm_set1_ps(v.weight));
        _mm256_storeu_ps(&out[i].r, _mm256_add_ps(a, _mm256_mul_ps(_mm256_sub_ps(b, a), w)));
    }
    return i;
}
#endif

// The blended texel row `row` of every column into `out`.
void LerpTexelRow(const uint8_t* row, const std::vector<PatchColumn>& columns, Color* out) {
    const size_t n = columns.size();
    size_t i = 0;
#if defined(TARN_UI_AVX2)
    if (WidePaths::Avx2()) i = LerpTexelRowByTwo(row, columns.data(), n, out);
#endif
#if defined(__SSE2__)
    i += LerpTexelRowByOne(row, columns.data() + i, n - i, out + i);
#endif
    LerpTexelRowScalar(row, columns.data(), i, n, out);
}

// Pixels [0, n) of a row of an RGBA8 target (`d`), each the blend of its column's bottom and top
// texel-row colours at `weight`, tinted, then blended over the pixel (BlendOverBytes, as
// Writer::Blend does). The vector paths take the same products and sums in the same order (no
// fused multiply-add), so the same bytes.
void BlendTexelPairsScalar(const Color* bottom, const Color* top, size_t begin, size_t n, float weight,
                           Color tint, uint8_t* d) {
    for (size_t i = begin; i < n; ++i) {
        BlendOverBytes(d + i * 4, Color::LerpUnclamped(bottom[i], top[i], weight) * tint);
    }
}

#if defined(__SSE2__)
// One pixel of BlendTexelPairsScalar without branches: a stored colour is c * 1 + d * 0, which is
// c itself; a pixel left alone rounds its own bytes back.
inline __m128i BlendTexelPairPixel(__m128 bottom, __m128 top, __m128 weight, __m128 tint, const uint8_t* p) {
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 c = _mm_mul_ps(_mm_add_ps(bottom, _mm_mul_ps(_mm_sub_ps(top, bottom), weight)), tint);
    const __m128 a = _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 blend = _mm_cmpnge_ps(a, one), alone = _mm_cmple_ps(a, zero);
    int32_t was;
    std::memcpy(&was, p, 4);
    const __m128i none = _mm_setzero_si128();
    const __m128 dst =
        _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(was), none), none));
    const __m128 k = _mm_and_ps(blend, _mm_mul_ps(_mm_sub_ps(one, a), _mm_set1_ps(1.0f / 255.0f)));
    // (a, a, a, 1) where blended, else 1.
    const __m128 aaa1 = _mm_or_ps(_mm_and_ps(a, _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0))),
                                  _mm_and_ps(one, _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1))));
    const __m128 mul = _mm_or_ps(_mm_and_ps(blend, aaa1), _mm_andnot_ps(blend, one));
    const __m128 mixed = _mm_add_ps(_mm_mul_ps(c, mul), _mm_mul_ps(dst, k));
    __m128 v = _mm_mul_ps(_mm_min_ps(_mm_max_ps(mixed, zero), one), _mm_set1_ps(255.0f));
    v = _mm_or_ps(_mm_and_ps(alone, dst), _mm_andnot_ps(alone, v));
    return _mm_cvtps_epi32(v);
}

size_t BlendTexelPairsByFour(const Color* bottom, const Color* top, size_t n, float weight, Color tint,
                             uint8_t* d) {
    const __m128 w = _mm_set1_ps(weight), t = _mm_loadu_ps(&tint.r);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint8_t* p = d + i * 4;
        __m128i px[4];
        for (int j = 0; j < 4; ++j)
            px[j] = BlendTexelPairPixel(_mm_loadu_ps(&bottom[i + j].r), _mm_loadu_ps(&top[i + j].r), w, t,
                                        p + j * 4);
        const __m128i out = _mm_packus_epi16(_mm_packs_epi32(px[0], px[1]), _mm_packs_epi32(px[2], px[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
    return i;
}
#endif

#if defined(TARN_UI_AVX2)
// BlendTexelPairPixel for two pixels, one in each half.
__attribute__((target("avx2"))) inline __m256i BlendTexelPairTwo(const float* bottom, const float* top,
                                                                 __m256 weight, __m256 tint,
                                                                 const uint8_t* p) {
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 b = _mm256_loadu_ps(bottom);
    const __m256 c =
        _mm256_mul_ps(_mm256_add_ps(b, _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(top), b), weight)), tint);
    const __m256 a = _mm256_permute_ps(c, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256 blend = _mm256_cmp_ps(a, one, _CMP_NGE_UQ), alone = _mm256_cmp_ps(a, zero, _CMP_LE_OQ);
    long long was;
    std::memcpy(&was, p, 8);
    const __m256 dst = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(was)));
    const __m256 k =
        _mm256_and_ps(blend, _mm256_mul_ps(_mm256_sub_ps(one, a), _mm256_set1_ps(1.0f / 255.0f)));
    const __m256 mul = _mm256_blendv_ps(one, _mm256_blend_ps(a, one, 0x88), blend);
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(c, mul), _mm256_mul_ps(dst, k));
    const __m256 v = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(mixed, zero), one), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(_mm256_blendv_ps(v, dst, alone));
}

__attribute__((target("avx2"))) size_t BlendTexelPairsByFourWide(const Color* bottom, const Color* top,
                                                                 size_t n, float weight, Color tint,
                                                                 uint8_t* d) {
    const __m256 w = _mm256_set1_ps(weight);
    const __m128 t4 = _mm_loadu_ps(&tint.r);
    const __m256 t = _mm256_setr_m128(t4, t4);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint8_t* p = d + i * 4;
        const __m256i lo = BlendTexelPairTwo(&bottom[i].r, &top[i].r, w, t, p);
        const __m256i hi = BlendTexelPairTwo(&bottom[i + 2].r, &top[i + 2].r, w, t, p + 8);
        // Lanes hold pixels (0, 1) and (2, 3); packing within halves then ordering the quarters.
        const __m256i words = _mm256_packs_epi32(lo, hi);  // p0 p2 | p1 p3
        const __m256i bytes = _mm256_packus_epi16(words, words);
        const __m128i out =
            _mm_unpacklo_epi32(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
    return i;
}
#endif

void BlendTexelPairs(const Color* bottom, const Color* top, size_t n, float weight, Color tint, uint8_t* d) {
    size_t i = 0;
#if defined(TARN_UI_AVX2)
    if (WidePaths::Avx2()) i = BlendTexelPairsByFourWide(bottom, top, n, weight, tint, d);
#endif
#if defined(__SSE2__)
    i += BlendTexelPairsByFour(bottom + i, top + i, n - i, weight, tint, d + i * 4);
#endif
    BlendTexelPairsScalar(bottom, top, i, n, weight, tint, d);
}

// The pixels of one row of a turned, sheared or swept patch that lie inside it, found by stepping
// s and t along the row from its first pixel; their s and t are the ones stepped there.
struct InsidePixels {
    std::vector<int> xs;
    std::vector<float> ss, ts;
    int count = 0;
    void Reserve(int n) {
        if (static_cast<int>(xs.size()) >= n) return;
        xs.resize(static_cast<size_t>(n));
        ss.resize(static_cast<size_t>(n));
        ts.resize(static_cast<size_t>(n));
    }
};

// What a patch reads of an RGBA8 texture: pixel (s, t) of the patch samples (ux + s * uw, vy + t * vh).
struct PatchRead {
    const Sampler* read;
    float ux, uw, vy, vh;
    Color tint;
};

#if defined(__SSE2__)
// One pixel sampled as Sampler::operator() reads an RGBA8 texture, tinted and blended over `p`:
// the texels' bilinear blend along u, then BlendTexelPairPixel's along v, tint and blend.
inline void SampleBlendPixel(const PatchRead& r, float s, float t, __m128 tint, uint8_t* p) {
    const Sampler& read = *r.read;
    const Sampler::Axis u = read.AlongU(r.ux + s * r.uw), v = read.AlongV(r.vy + t * r.vh);
    const uint8_t* lo = read.Rgba8Row(v.first);
    __m128 bottom, top, weight;
    if (read.point()) {
        // c + (c - c) * 0 is c.
        bottom = top = TexelFloats(lo + static_cast<size_t>(u.first) * 4);
        weight = _mm_setzero_ps();
    } else {
        const uint8_t* hi = read.Rgba8Row(v.second);
        const __m128 w = _mm_set1_ps(u.weight);
        const __m128 c00 = TexelFloats(lo + static_cast<size_t>(u.first) * 4);
        const __m128 c10 = TexelFloats(lo + static_cast<size_t>(u.second) * 4);
        const __m128 c01 = TexelFloats(hi + static_cast<size_t>(u.first) * 4);
        const __m128 c11 = TexelFloats(hi + static_cast<size_t>(u.second) * 4);
        bottom = _mm_add_ps(c00, _mm_mul_ps(_mm_sub_ps(c10, c00), w));
        top = _mm_add_ps(c01, _mm_mul_ps(_mm_sub_ps(c11, c01), w));
        weight = _mm_set1_ps(v.weight);
    }
    const __m128i px = BlendTexelPairPixel(bottom, top, weight, tint, p);
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(px, px), px));
    std::memcpy(p, &bytes, 4);
}

void SampleBlendPixels(const PatchRead& r, const InsidePixels& in, int begin, Writer& out, int y) {
    const __m128 tint = _mm_loadu_ps(&r.tint.r);
    for (int i = begin; i < in.count; ++i) SampleBlendPixel(r, in.ss[i], in.ts[i], tint, out.At(in.xs[i], y));
}
#endif

#if defined(TARN_UI_AVX2)
// static_cast<int>(std::floor(f)) for each lane, 0 outside (-1e9, 1e9) and for NaN, as Sampler's
// Floor.
__attribute__((target("avx2"))) inline __m256i FloorLanes(__m256 f) {
    const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(f, _mm256_set1_ps(-1.0e9f), _CMP_GT_OQ),
                                    _mm256_cmp_ps(f, _mm256_set1_ps(1.0e9f), _CMP_LT_OQ));
    return _mm256_and_si256(_mm256_cvttps_epi32(_mm256_floor_ps(f)), _mm256_castps_si256(ok));
}

// Channel `shift / 8` of eight RGBA8 texels as floats (byte * (1 / 255)).
template <int shift>
__attribute__((target("avx2"))) inline __m256 ChannelLanes(__m256i texels) {
    __m256i c = shift ? _mm256_srli_epi32(texels, shift) : texels;
    if (shift < 24) c = _mm256_and_si256(c, _mm256_set1_epi32(0xFF));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(c), _mm256_set1_ps(1.0f / 255.0f));
}

// One channel of eight bilinear reads: Color::LerpUnclamped along u on both texel rows, then along v.
template <int shift>
__attribute__((target("avx2"))) inline __m256 BilinearLanes(__m256i g00, __m256i g10, __m256i g01,
                                                            __m256i g11, __m256 tx, __m256 ty) {
    const __m256 c00 = ChannelLanes<shift>(g00), c10 = ChannelLanes<shift>(g10);
    const __m256 c01 = ChannelLanes<shift>(g01), c11 = ChannelLanes<shift>(g11);
    const __m256 bottom = _mm256_add_ps(c00, _mm256_mul_ps(_mm256_sub_ps(c10, c00), tx));
    const __m256 top = _mm256_add_ps(c01, _mm256_mul_ps(_mm256_sub_ps(c11, c01), tx));
    return _mm256_add_ps(bottom, _mm256_mul_ps(_mm256_sub_ps(top, bottom), ty));
}

// One channel of eight pixels blended over their bytes `was`: c * mul + was * k, clamped, times 255
// and rounded to nearest; `was` itself where `alone`.
__attribute__((target("avx2"))) inline __m256i BlendLanes(__m256 c, __m256 mul, __m256 k, __m256 alone,
                                                          __m256i was) {
    const __m256 zero = _mm256_setzero_ps(), full = _mm256_set1_ps(1.0f);
    const __m256 dst = _mm256_cvtepi32_ps(was);
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(c, mul), _mm256_mul_ps(dst, k));
    const __m256 v = _mm256_mul_ps(_mm256_min_ps(_mm256_max_ps(mixed, zero), full), _mm256_set1_ps(255.0f));
    return _mm256_cvtps_epi32(_mm256_blendv_ps(v, dst, alone));
}

// Eight pixels side by side starting at `p`, sampled at (s, t) lane by lane as SampleBlendPixel
// does one: the same products and sums, channel by channel in lanes of pixels. False, and nothing
// written, when a texel falls outside a texture that neither clamps nor holds it.
__attribute__((target("avx2"))) bool SampleBlendEight(const PatchRead& r, const float* ss, const float* ts,
                                                      uint8_t* p) {
    const Sampler& read = *r.read;
    const int w = read.width(), h = read.height();
    const bool point = read.point();
    const __m256 fu =
        _mm256_add_ps(_mm256_set1_ps(r.ux), _mm256_mul_ps(_mm256_loadu_ps(ss), _mm256_set1_ps(r.uw)));
    const __m256 fv =
        _mm256_add_ps(_mm256_set1_ps(r.vy), _mm256_mul_ps(_mm256_loadu_ps(ts), _mm256_set1_ps(r.vh)));
    __m256 fx = _mm256_mul_ps(fu, _mm256_set1_ps(static_cast<float>(w)));
    __m256 fy = _mm256_mul_ps(fv, _mm256_set1_ps(static_cast<float>(h)));
    if (!point) {
        fx = _mm256_sub_ps(fx, _mm256_set1_ps(0.5f));
        fy = _mm256_sub_ps(fy, _mm256_set1_ps(0.5f));
    }
    const __m256i one = _mm256_set1_epi32(1);
    __m256i x0 = FloorLanes(fx), y0 = FloorLanes(fy);
    const __m256 tx = _mm256_sub_ps(fx, _mm256_cvtepi32_ps(x0)),
                 ty = _mm256_sub_ps(fy, _mm256_cvtepi32_ps(y0));
    __m256i x1 = _mm256_add_epi32(x0, one), y1 = _mm256_add_epi32(y0, one);
    const __m256i wide = _mm256_set1_epi32(w), high = _mm256_set1_epi32(h), none = _mm256_setzero_si256();
    // Every lane's texels inside: x0 > -1, w > x1 (x0 < w for a point read), the same for y.
    const __m256i xEnd = point ? x0 : x1, yEnd = point ? y0 : y1;
    const __m256i inside = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpgt_epi32(x0, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(wide, xEnd)),
        _mm256_and_si256(_mm256_cmpgt_epi32(y0, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(high, yEnd)));
    if (_mm256_movemask_epi8(inside) != -1) {
        if (read.wrap() != TextureWrapMode::Clamp) return false;
        const __m256i lastX = _mm256_sub_epi32(wide, one), lastY = _mm256_sub_epi32(high, one);
        x0 = _mm256_min_epi32(_mm256_max_epi32(x0, none), lastX);
        x1 = _mm256_min_epi32(_mm256_max_epi32(x1, none), lastX);
        y0 = _mm256_min_epi32(_mm256_max_epi32(y0, none), lastY);
        y1 = _mm256_min_epi32(_mm256_max_epi32(y1, none), lastY);
    }
    const int* base = reinterpret_cast<const int*>(read.Rgba8Row(0));
    const __m256i row0 = _mm256_mullo_epi32(y0, wide);
    const __m256i g00 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0, x0), 4);
    __m256 c[4];
    if (point) {
        c[0] = ChannelLanes<0>(g00), c[1] = ChannelLanes<8>(g00);
        c[2] = ChannelLanes<16>(g00), c[3] = ChannelLanes<24>(g00);
    } else {
        const __m256i row1 = _mm256_mullo_epi32(y1, wide);
        const __m256i g10 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row0, x1), 4);
        const __m256i g01 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1, x0), 4);
        const __m256i g11 = _mm256_i32gather_epi32(base, _mm256_add_epi32(row1, x1), 4);
        c[0] = BilinearLanes<0>(g00, g10, g01, g11, tx, ty);
        c[1] = BilinearLanes<8>(g00, g10, g01, g11, tx, ty);
        c[2] = BilinearLanes<16>(g00, g10, g01, g11, tx, ty);
        c[3] = BilinearLanes<24>(g00, g10, g01, g11, tx, ty);
    }
    for (int ch = 0; ch < 4; ++ch) c[ch] = _mm256_mul_ps(c[ch], _mm256_set1_ps(r.tint[ch]));
    // Blended as Writer::Blend: a stored colour is c * 1 + d * 0, a pixel left alone keeps its bytes.
    const __m256 zero = _mm256_setzero_ps(), full = _mm256_set1_ps(1.0f);
    const __m256 a = c[3];
    const __m256 blend = _mm256_cmp_ps(a, full, _CMP_NGE_UQ), alone = _mm256_cmp_ps(a, zero, _CMP_LE_OQ);
    const __m256 k =
        _mm256_and_ps(blend, _mm256_mul_ps(_mm256_sub_ps(full, a), _mm256_set1_ps(1.0f / 255.0f)));
    const __m256 mul = _mm256_blendv_ps(full, a, blend);
    const __m256i was = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i ff = _mm256_set1_epi32(0xFF);
    __m256i bytes = BlendLanes(c[0], mul, k, alone, _mm256_and_si256(was, ff));
    bytes = _mm256_or_si256(
        bytes, _mm256_slli_epi32(
                   BlendLanes(c[1], mul, k, alone, _mm256_and_si256(_mm256_srli_epi32(was, 8), ff)), 8));
    bytes = _mm256_or_si256(
        bytes, _mm256_slli_epi32(
                   BlendLanes(c[2], mul, k, alone, _mm256_and_si256(_mm256_srli_epi32(was, 16), ff)), 16));
    bytes = _mm256_or_si256(
        bytes, _mm256_slli_epi32(BlendLanes(c[3], full, k, alone, _mm256_srli_epi32(was, 24)), 24));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), bytes);
    return true;
}

// The row's inside pixels eight at a time where eight lie side by side, the rest one by one.
__attribute__((target("avx2"))) void SampleBlendPixelsWide(const PatchRead& r, const InsidePixels& in,
                                                           Writer& out, int y) {
    const __m128 tint = _mm_loadu_ps(&r.tint.r);
    int i = 0;
    while (i < in.count) {
        uint8_t* p = out.At(in.xs[i], y);
        if (i + 8 <= in.count && in.xs[i + 7] - in.xs[i] == 7 &&
            SampleBlendEight(r, &in.ss[i], &in.ts[i], p)) {
            i += 8;
            continue;
        }
        SampleBlendPixel(r, in.ss[i], in.ts[i], tint, p);
        ++i;
    }
}
#endif

constexpr long long kBandedPixels = 1 << 16;

// A part of the local rectangle (`patch`, local units) filled with the texture read at `uv`
// (or with the tint alone), tinted; `keep` may refuse local points (the radial fill).
void FillPatch(RenderTarget& target, const Placement& at, const Rect& patch, const Texture* texture,
               const Rect& uv, Color tint, const LocalTest* keep = nullptr) {
    if (patch.width <= 0 || patch.height <= 0 || tint.a <= 0) return;
    Vector2 o = at.At(patch.x, patch.y);
    Vector2 ax = at.ex * patch.width, ay = at.ey * patch.height;
    float det = ax.x * ay.y - ax.y * ay.x;
    if (std::fabs(det) < 1e-9f) return;
    Vector2 corners[4] = {o, o + ax, o + ay, o + ax + ay};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    PixelRect clip = target.clipRect();
    int x0 = std::max(clip.x, static_cast<int>(std::floor(minX))),
        x1 = std::min(clip.xMax(), static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(clip.y, static_cast<int>(std::floor(minY))),
        y1 = std::min(clip.yMax(), static_cast<int>(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) return;
    Writer out(target);
    std::optional<Sampler> sample;
    if (texture) {
        sample.emplace(*texture);
        // Flat parts of a sprite (a panel's middle) are filled, not sampled.
        if (std::optional<Color> flat = sample->UniformOver(uv)) {
            tint = *flat * tint;
            sample.reset();
            if (tint.a <= 0) return;
        }
    }
    const float inv = 1.0f / det;
    // A big patch fills in row bands (each row's pixels depend on that row alone); a small one
    // is not worth waking the workers for.
    const int rows = y1 - y0;
    const bool banded = static_cast<long long>(rows) * (x1 - x0) >= kBandedPixels;
    auto InBands = [banded](int count, auto&& fill) {
        if (banded)
            RowBands::Run(count, fill);
        else
            fill(0, count);
    };
    // s and t step linearly along a row.
    const float dsx = ay.y * inv, dtx = -ax.y * inv;
    // An upright rectangle of one colour: t is the same along a row and s the same down a
    // column, so the columns inside are found once (stepping s exactly as below) and each row
    // inside is one span.
    if (!sample && !keep && ax.y == 0.0f && ay.x == 0.0f) {
        int first = -1, end = -1;
        bool contiguous = true;
        {
            const float px = static_cast<float>(x0) + 0.5f - o.x, py = static_cast<float>(y0) + 0.5f - o.y;
            float s = (px * ay.y - py * ay.x) * inv;
            for (int x = x0; x < x1; ++x, s += dsx) {
                const bool in = !(s < 0 || s >= 1);
                if (in && first < 0) first = x;
                if (in && end >= 0) contiguous = false;
                if (!in && first >= 0 && end < 0) end = x;
            }
            if (first >= 0 && end < 0) end = x1;
        }
        if (contiguous) {
            if (first < 0) return;
            const IntegerBlend* fit = end - first >= 16 && tint.a < 1.0f ? &FitIntegerBlend(tint) : nullptr;
            InBands(rows, [&](int firstRow, int endRow) {
                for (int y = y0 + firstRow; y < y0 + endRow; ++y) {
                    const float px = static_cast<float>(x0) + 0.5f - o.x,
                                py = static_cast<float>(y) + 0.5f - o.y;
                    const float t = (ax.x * py - ax.y * px) * inv;
                    if (t < 0 || t >= 1) continue;
                    out.BlendSpan(first, end, y, tint, fit);
                }
            });
            return;
        }
    }
    // An upright textured rectangle (a picture or a video shown whole): s follows the column and
    // t the row, stepped as in the general loop below, so each column's and row's place in the
    // texture is found once, and a texel row's two texels of each column are blended once for
    // all the rows between the same texel rows. The same sums as the general loop, so the same
    // pixels.
    if (sample && !keep && ax.y == 0.0f && ay.x == 0.0f && !sample->empty()) {
        static thread_local std::vector<PatchColumn> columnsOfThisThread;  // kept between frames
        std::vector<PatchColumn>& columns = columnsOfThisThread;
        columns.clear();
        {
            const float px = static_cast<float>(x0) + 0.5f - o.x, py = static_cast<float>(y0) + 0.5f - o.y;
            float s = (px * ay.y - py * ay.x) * inv;
            for (int x = x0; x < x1; ++x, s += dsx)
                if (!(s < 0 || s >= 1)) columns.push_back({x, sample->AlongU(uv.x + s * uv.width)});
        }
        if (columns.empty()) return;
        const Sampler& read = *sample;
        const bool point = read.point();
        // Columns side by side (s steps one way, so they are unless rounding skips one) blend
        // whole rows of pixels at once.
        const bool side = columns.back().x - columns.front().x + 1 == static_cast<int>(columns.size());
        const bool rows8 = read.Rgba8Row(0) != nullptr;
        InBands(rows, [&](int firstRow, int endRow) {
            // The blended texel rows last used by this band (row -1: none); kept between calls.
            struct Blended {
                int row = -1;
                std::vector<Color> colours;
            };
            static thread_local Blended kept[2];
            for (Blended& b : kept) {
                b.row = -1;
                b.colours.resize(columns.size());
            }
            auto blended = [&](int texelRow, int other) -> const Color* {
                for (Blended& b : kept)
                    if (b.row == texelRow) return b.colours.data();
                Blended& b = kept[0].row == other ? kept[1] : kept[0];
                if (rows8) {
                    LerpTexelRow(read.Rgba8Row(texelRow), columns, b.colours.data());
                } else {
                    for (size_t i = 0; i < columns.size(); ++i) {
                        const Sampler::Axis& u = columns[i].u;
                        b.colours[i] = Color::LerpUnclamped(read.TexelWrapped(u.first, texelRow),
                                                            read.TexelWrapped(u.second, texelRow), u.weight);
                    }
                }
                b.row = texelRow;
                return b.colours.data();
            };
            for (int y = y0 + firstRow; y < y0 + endRow; ++y) {
                const float px = static_cast<float>(x0) + 0.5f - o.x, py = static_cast<float>(y) + 0.5f - o.y;
                const float t = (ax.x * py - ax.y * px) * inv;
                if (t < 0 || t >= 1) continue;
                const Sampler::Axis v = read.AlongV(uv.y + t * uv.height);
                if (point) {
                    for (const PatchColumn& c : columns)
                        out.Blend(c.x, y, read.TexelWrapped(c.u.first, v.first) * tint);
                    continue;
                }
                const Color* bottom = blended(v.first, v.second);
                const Color* top = blended(v.second, v.first);
                if (out.direct() && side) {
                    BlendTexelPairs(bottom, top, columns.size(), v.weight, tint,
                                    out.At(columns.front().x, y));
                    continue;
                }
                for (size_t i = 0; i < columns.size(); ++i)
                    out.Blend(columns[i].x, y, Color::LerpUnclamped(bottom[i], top[i], v.weight) * tint);
            }
        });
        return;
    }
    // A turned, sheared or swept patch: each row's inside pixels are found first, then filled as
    // one-colour spans, or sampled eight at a time from an RGBA8 texture.
    const bool wide = sample && out.direct() && sample->Rgba8Row(0) != nullptr;
    const PatchRead patchRead{sample ? &*sample : nullptr, uv.x, uv.width, uv.y, uv.height, tint};
    const IntegerBlend* fit = !sample && tint.a < 1.0f && x1 - x0 >= 16 ? &FitIntegerBlend(tint) : nullptr;
    InBands(rows, [&](int firstRow, int endRow) {
        static thread_local InsidePixels insideOfThisThread;  // kept between rows and frames
        InsidePixels& in = insideOfThisThread;
        in.Reserve(x1 - x0);
        for (int y = y0 + firstRow; y < y0 + endRow; ++y) {
            float px = static_cast<float>(x0) + 0.5f - o.x, py = static_cast<float>(y) + 0.5f - o.y;
            float s = (px * ay.y - py * ay.x) * inv;
            float t = (ax.x * py - ax.y * px) * inv;
            in.count = 0;
            for (int x = x0; x < x1; ++x, s += dsx, t += dtx) {
                if (s < 0 || s >= 1 || t < 0 || t >= 1) {
                    // A rounded sum never moves against its step, so once s or t has left the square
                    // the way it steps, no later pixel of the row is inside.
                    if ((s >= 1 && dsx >= 0) || (s < 0 && dsx <= 0) || (t >= 1 && dtx >= 0) ||
                        (t < 0 && dtx <= 0))
                        break;
                    continue;
                }
                if (keep && !(*keep)(patch.x + s * patch.width, patch.y + t * patch.height)) continue;
                in.xs[in.count] = x, in.ss[in.count] = s, in.ts[in.count] = t;
                ++in.count;
            }
            if (!sample) {
                for (int i = 0; i < in.count;) {
                    int j = i + 1;
                    while (j < in.count && in.xs[j] == in.xs[j - 1] + 1) ++j;
                    out.BlendSpan(in.xs[i], in.xs[j - 1] + 1, y, tint, fit);
                    i = j;
                }
                continue;
            }
            if (wide) {
#if defined(TARN_UI_AVX2)
                if (WidePaths::Avx2()) {
                    SampleBlendPixelsWide(patchRead, in, out, y);
                    continue;
                }
#endif
#if defined(__SSE2__)
                SampleBlendPixels(patchRead, in, 0, out, y);
                continue;
#endif
            }
            for (int i = 0; i < in.count; ++i)
                out.Blend(in.xs[i], y,
                          (*sample)(uv.x + in.ss[i] * uv.width, uv.y + in.ts[i] * uv.height) * tint);
        }
    });
}

Color Tinted(const Graphic& g) {
    Color c = g.color();
    c.a *= std::clamp(g.GetInheritedAlpha(), 0.0f, 1.0f);
    return c;
}

void DrawImage(RenderTarget& target, const Placement& at, const Image& image) {
    Rect r = image.rectTransform()->rect();
    Color tint = Tinted(image);
    const Sprite* sprite = image.sprite().get();
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        FillPatch(target, at, r, nullptr, {}, tint);
        return;
    }
    const Rect sr = sprite->rect();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Rect uv{sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};

    switch (image.type()) {
        case Image::Type::Sliced: {
            Vector4 b = sprite->border();  // left, bottom, right, top (texels)
            if (b.x + b.y + b.z + b.w > 0) {
                float ppu = image.pixelsPerUnit();
                if (ppu <= 0) ppu = 1;
                float L = b.x / ppu, B = b.y / ppu, R = b.z / ppu, T = b.w / ppu;
                // Borders wider than the rectangle shrink together.
                if (L + R > r.width) {
                    float k = r.width / (L + R);
                    L *= k, R *= k;
                }
                if (B + T > r.height) {
                    float k = r.height / (B + T);
                    B *= k, T *= k;
                }
                const float xs[4] = {r.x, r.x + L, r.xMax() - R, r.xMax()};
                const float ys[4] = {r.y, r.y + B, r.yMax() - T, r.yMax()};
                const float us[4] = {sr.x / tw, (sr.x + b.x) / tw, (sr.xMax() - b.z) / tw, sr.xMax() / tw};
                const float vs[4] = {sr.y / th, (sr.y + b.y) / th, (sr.yMax() - b.w) / th, sr.yMax() / th};
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i)
                        FillPatch(target, at, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tex,
                                  {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, tint);
                return;
            }
            break;
        }
        case Image::Type::Filled: {
            float amount = image.fillAmount();
            if (amount <= 0) return;
            if (image.fillMethod() == Image::FillMethod::Horizontal) {
                bool fromRight = image.fillOrigin() == static_cast<int>(Image::OriginHorizontal::Right);
                float w = r.width * amount, uw = uv.width * amount;
                FillPatch(target, at, {fromRight ? r.xMax() - w : r.x, r.y, w, r.height}, tex,
                          {fromRight ? uv.xMax() - uw : uv.x, uv.y, uw, uv.height}, tint);
                return;
            }
            if (image.fillMethod() == Image::FillMethod::Vertical) {
                bool fromTop = image.fillOrigin() == static_cast<int>(Image::OriginVertical::Top);
                float h = r.height * amount, vh = uv.height * amount;
                FillPatch(target, at, {r.x, fromTop ? r.yMax() - h : r.y, r.width, h}, tex,
                          {uv.x, fromTop ? uv.yMax() - vh : uv.y, uv.width, vh}, tint);
                return;
            }
            if (amount >= 1) break;
            // A sweep round the centre from the origin's side (bottom, right, top, left).
            static constexpr Vector2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            const Vector2 start = kStarts[std::clamp(image.fillOrigin(), 0, 3)];
            const bool clockwise = image.fillClockwise();
            const Vector2 c = r.center(), half{r.width / 2, r.height / 2};
            const float limit = amount * 2 * std::numbers::pi_v<float>;
            LocalTest keep = [=](float x, float y) {
                float px = (x - c.x) / half.x, py = (y - c.y) / half.y;
                float ccw = std::atan2(start.x * py - start.y * px, start.x * px + start.y * py);
                if (ccw < 0) ccw += 2 * std::numbers::pi_v<float>;
                float angle = clockwise ? (ccw > 0 ? 2 * std::numbers::pi_v<float> - ccw : 0) : ccw;
                return angle < limit;
            };
            FillPatch(target, at, r, tex, uv, tint, &keep);
            return;
        }
        default:
            break;
    }
    Rect drawn = r;
    if (image.preserveAspect() && sr.width > 0 && sr.height > 0) {
        float ratio = sr.width / sr.height;
        Vector2 pivot = image.rectTransform()->pivot();
        if (r.width / r.height > ratio) {
            drawn.width = r.height * ratio;
            drawn.x += (r.width - drawn.width) * pivot.x;
        } else {
            drawn.height = r.width / ratio;
            drawn.y += (r.height - drawn.height) * pivot.y;
        }
    }
    FillPatch(target, at, drawn, tex, uv, tint);
}

void DrawRawImage(RenderTarget& target, const Placement& at, const RawImage& raw) {
    Rect r = raw.rectTransform()->rect();
    const std::shared_ptr<Texture> shown = raw.mainTexture();
    const Texture* tex = shown.get();
    if (tex && (tex->width() <= 0 || tex->height() <= 0)) tex = nullptr;
    FillPatch(target, at, r, tex, raw.uvRect(), Tinted(raw));
}

// The part of the source's blurred copy that lies under the image on the screen, tinted by its
// colour. Nothing without an enabled source, nor while a copy is being made (a copy must not show
// itself).
void DrawTranslucentImage(RenderTarget& target, const Placement& at, const TranslucentImage& image) {
    TranslucentImageSource* source = image.source();
    if (!source || !source->isActiveAndEnabled() || TranslucentImageSource::IsMakingCopy()) return;
    const Texture2D* copy = source->BlurredScreen();
    const Rect area = source->ScreenRect();
    if (!copy || area.width <= 0 || area.height <= 0) return;
    Rect r = image.rectTransform()->rect();
    const Vector2 offset(static_cast<float>(target.viewport().x), static_cast<float>(target.viewport().y));
    const Vector2 a = at.At(r.x, r.y) + offset, b = at.At(r.x + r.width, r.y + r.height) + offset;
    Rect uv{(a.x - area.x) / area.width, (a.y - area.y) / area.height, (b.x - a.x) / area.width,
            (b.y - a.y) / area.height};
    FillPatch(target, at, r, copy, uv, Tinted(image));
}

// `ink`, when given, grows to hold every glyph pixel drawn (target pixels).
void DrawText(RenderTarget& target, const Placement& at, const Text& text, PixelRect* ink = nullptr) {
    std::shared_ptr<Font> font = text.font();
    if (!font || text.text().empty()) return;
    const Rect r = text.rectTransform()->rect();
    TextGenerationSettings settings = text.GetGenerationSettings(r.size());
    TextGenerator& gen = text.cachedTextGenerator();
    gen.PopulateIfChanged(text.text(), settings);
    const auto& lines = gen.lines();
    const float groupAlpha = std::clamp(text.GetInheritedAlpha(), 0.0f, 1.0f);

    // Lines that fit the rectangle's height (all of them when the text may overflow).
    int shown = static_cast<int>(lines.size());
    float height = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (settings.verticalOverflow == VerticalWrapMode::Truncate &&
            height + lines[i].height > r.height + 0.01f) {
            shown = i;
            break;
        }
        height += lines[i].height;
    }
    if (shown == 0) return;
    const int anchor = static_cast<int>(settings.textAnchor);
    const int row = anchor / 3, column = anchor % 3;
    float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + height / 2 : r.y + height;

    // Kept between texts and frames: a steady frame allocates nothing for its lines.
    static thread_local std::vector<float> baselines, starts;
    static thread_local std::vector<int> lineSizes;
    baselines.assign(shown, 0.0f);
    starts.assign(shown, 0.0f);
    lineSizes.assign(shown, 0);
    for (const UICharInfo& c : gen.characters())
        if (c.line < shown) lineSizes[c.line] = std::max(lineSizes[c.line], c.size);
    for (int i = 0; i < shown; ++i) {
        int size = lineSizes[i] > 0 ? lineSizes[i] : settings.fontSize;
        baselines[i] = top - font->Ascent(size);
        top -= lines[i].height;
        const float w = lines[i].width;
        starts[i] = column == 0 ? r.x : column == 1 ? r.center().x - w / 2 : r.xMax() - w;
    }
    const float scale = at.scale();
    const PixelRect clip = target.clipRect();
    Writer out(target);
    for (const UICharInfo& c : gen.characters()) {
        if (c.line >= shown || c.ch == U'\n' || c.ch == U' ') continue;
        Color color = c.color;
        color.a *= groupAlpha;
        if (color.a <= 0) continue;
        int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(c.size) * scale)));
        // The pen on a whole pixel keeps glyphs as sharp as FreeType drew them.
        Vector2 pen = at.At(starts[c.line] + c.x, baselines[c.line]);
        const int penX = static_cast<int>(std::lround(pen.x)), penY = static_cast<int>(std::lround(pen.y));
        if (px > Font::kLargeGlyphPixels) {
            // A large glyph takes milliseconds to draw, and a text zoomed past the screen asks for
            // a new size each frame: one wholly outside the clip is passed over undrawn.
            Font::GlyphBounds bounds;
            if (!font->GetGlyphBounds(c.ch, px, c.style, bounds) || penX + bounds.xMin >= clip.xMax() ||
                penX + bounds.xMax <= clip.x || penY + bounds.yMin >= clip.yMax() ||
                penY + bounds.yMax <= clip.y)
                continue;
        }
        const GlyphBitmap* glyph = font->GetGlyphBitmap(c.ch, px, c.style);
        if (!glyph) continue;
        int ox = penX + glyph->left;
        int oy = penY + glyph->top - 1;
        for (int gy = 0; gy < glyph->rows; ++gy) {
            const uint8_t* cov = glyph->coverage.data() + static_cast<size_t>(gy) * glyph->width;
            const int y = oy - gy;
            if (y < clip.y || y >= clip.yMax()) continue;
            for (int gx = 0; gx < glyph->width; ++gx) {
                const int x = ox + gx;
                if (!cov[gx] || x < clip.x || x >= clip.xMax()) continue;
                if (ink) Grow(*ink, x, y);
                Color p = color;
                p.a *= static_cast<float>(cov[gx]) / 255.0f;
                out.Blend(x, y, p);
            }
        }
    }
}

void DrawGraphic(RenderTarget& target, Camera* camera, const Graphic& g, const Transform* rootTransform);

// What a graphic adds to the frame's draw list: its rectangle and clip on the screen, its
// picture or text, its alpha, and the button it belongs to.
void Record(const RenderTarget& target, const Placement& at, const Graphic& g, const PixelRect& clip,
            const PixelRect* ink) {
    const Rect r = g.rectTransform()->rect();
    const Vector2 off(static_cast<float>(target.viewport().x), static_cast<float>(target.viewport().y));
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector2& c :
         {at.At(r.x, r.y), at.At(r.xMax(), r.y), at.At(r.x, r.yMax()), at.At(r.xMax(), r.yMax())}) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    DrawnElement e;
    e.rect = Rect::MinMaxRect(x0 + off.x, y0 + off.y, x1 + off.x, y1 + off.y);
    // The part of the rectangle the clip lets through (empty when none does).
    const float cx0 = std::max(e.rect.x, static_cast<float>(clip.x) + off.x);
    const float cy0 = std::max(e.rect.y, static_cast<float>(clip.y) + off.y);
    const float cx1 = std::min(e.rect.xMax(), static_cast<float>(clip.xMax()) + off.x);
    const float cy1 = std::min(e.rect.yMax(), static_cast<float>(clip.yMax()) + off.y);
    e.clip = Rect::MinMaxRect(cx0, cy0, std::max(cx0, cx1), std::max(cy0, cy1));
    e.color = g.color();
    e.alpha = Tinted(g).a;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        const Sprite* sprite = image->sprite().get();
        if (sprite && sprite->texture()) e.sprite = sprite->name().empty() ? "(sprite)" : sprite->name();
        e.plainColor = image->plainColor();
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&g)) {
        if (const std::shared_ptr<Texture> tex = raw->mainTexture())
            e.sprite = tex->name().empty() ? "(texture)" : tex->name();
    } else if (const auto* text = dynamic_cast<const Text*>(&g)) {
        e.kind = DrawnElement::Kind::Text;
        e.text = text->text();
        if (ink && !ink->empty())
            e.ink = Rect(static_cast<float>(ink->x) + off.x, static_cast<float>(ink->y) + off.y,
                         static_cast<float>(ink->width), static_cast<float>(ink->height));
    } else {
        e.sprite = "(blurred screen)";
    }
    const GameObject* go = g.gameObject();
    e.button = go->GetComponent<Selectable>() != nullptr;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Selectable>()) {
            e.owner = DrawList::PathOf(*t->gameObject());
            break;
        }
    DrawList::Add(std::move(e), go);
}

void DrawGraphic(RenderTarget& target, Camera* camera, const Graphic& g, const Transform* rootTransform) {
    if (!g.isActiveAndEnabled() || g.color().a <= 0) return;
    const auto* image = dynamic_cast<const Image*>(&g);
    const auto* raw = image ? nullptr : dynamic_cast<const RawImage*>(&g);
    const auto* text = image || raw ? nullptr : dynamic_cast<const Text*>(&g);
    const auto* translucent = image || raw || text ? nullptr : dynamic_cast<const TranslucentImage*>(&g);
    if (!image && !raw && !text && !translucent) return;
    Placement at;
    if (!PlacementOf(target, camera, *g.rectTransform(), at)) return;

    const PixelRect outer = target.clipRect();
    PixelRect clip = outer;
    for (const Transform* t = g.transform(); t; t = t->parent()) {
        for (auto* mask : t->gameObject()->GetComponents<RectMask2D>())
            if (mask->enabled()) clip = clip.Intersect(MaskPixels(target, camera, *mask->rectTransform()));
        if (t == rootTransform) break;
    }
    if (clip.empty()) return;
    target.SetClipRect(clip);
    const bool recording = DrawList::recording();
    PixelRect ink{0, 0, 0, 0};
    if (image)
        DrawImage(target, at, *image);
    else if (raw)
        DrawRawImage(target, at, *raw);
    else if (text)
        DrawText(target, at, *text, recording ? &ink : nullptr);
    else
        DrawTranslucentImage(target, at, *translucent);
    if (recording) Record(target, at, g, target.clipRect(), text ? &ink : nullptr);
    target.SetClipRect(outer);
}

}  // namespace

UIRenderer& UIRenderer::Instance() {
    static UIRenderer renderer;
    return renderer;
}

void UIRenderer::Install() {
    CanvasRendererRegistry::Register(&Instance());
}

void UIRenderer::DrawCanvas(RenderTarget& target, Canvas& root, Camera* camera) {
    struct DrawnTag;
    ReusedList<Graphic*, DrawnTag> kept;
    std::vector<Graphic*>& drawn = *kept;
    drawn.assign(root.graphics().begin(), root.graphics().end());
    for (Canvas* c : Canvas::ActiveCanvases())
        if (c != &root && c->rootCanvas() == &root) {
            const auto& nested = c->graphics();
            drawn.insert(drawn.end(), nested.begin(), nested.end());
        }
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Graphic* a, const Graphic* b) { return a->cachedDepth() < b->cachedDepth(); });
    for (Graphic* g : drawn) DrawGraphic(target, camera, *g, root.transform());
}

void UIRenderer::Draw(RenderTarget& target, Camera* camera) {
    struct RootsTag;
    ReusedList<Canvas*, RootsTag> kept;
    std::vector<Canvas*>& roots = *kept;
    for (Canvas* c : Canvas::ActiveCanvases()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        bool mine = false;
        if (!camera)
            mine = c->IsOverlay();
        else if (c->renderMode() == RenderMode::ScreenSpaceCamera)
            mine = !c->IsOverlay() && c->worldCamera() == static_cast<IEventCamera*>(camera);
        else if (c->renderMode() == RenderMode::WorldSpace)
            mine = LayerMask::Contains(camera->cullingMask(), c->gameObject()->layer());
        if (mine) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* c : roots) {
        c->SyncRootGeometry();
        DrawCanvas(target, *c, camera);
    }
}

}  // namespace Engine
