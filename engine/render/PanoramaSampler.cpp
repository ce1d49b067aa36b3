#include "engine/render/PanoramaSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/loop/WorldReset.h"
#include "engine/render/RowBands.h"
#include "engine/render/WidePaths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = 1.57079632679490f;
constexpr float kInvTwoPi = 0.15915494309190f;
constexpr float kInvPi = 0.31830988618379f;
// Bilinear weights in 1/128: small enough that two weighted 8-bit channels stay in 16 bits.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

// arctan on [0, 1] (odd minimax polynomial).
inline float AtanUnit(float a) {
    float s = a * a;
    return a * (0.99997726f +
                s * (-0.33262347f +
                     s * (0.19354346f + s * (-0.11643287f + s * (0.05265332f + s * -0.01172120f)))));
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

// u and v of `count` pixels along a row whose direction at pixel i is
// (bx + sx i, by + sy i, bz + sz i); u lies in [0, 1].
void RowUV(float bx, float by, float bz, float sx, float sy, float sz, int count, float* us, float* vs) {
    int i = 0;
#if defined(__SSE2__)
    const __m128 signMask = _mm_set1_ps(-0.0f), zero = _mm_setzero_ps();
    const __m128 c0 = _mm_set1_ps(0.99997726f), c1 = _mm_set1_ps(-0.33262347f), c2 = _mm_set1_ps(0.19354346f);
    const __m128 c3 = _mm_set1_ps(-0.11643287f), c4 = _mm_set1_ps(0.05265332f),
                 c5 = _mm_set1_ps(-0.01172120f);
    const __m128 halfPi = _mm_set1_ps(kHalfPi), pi = _mm_set1_ps(kPi);
    const __m128 uBase = _mm_set1_ps(0.5f), half = _mm_set1_ps(0.5f);
    const __m128 invTwoPi = _mm_set1_ps(kInvTwoPi), invPi = _mm_set1_ps(kInvPi);
    auto select = [](__m128 mask, __m128 a, __m128 b) {
        return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
    };
    // Atan2Fast, four at a time.
    auto atan2v = [&](__m128 y, __m128 x) {
        __m128 ax = _mm_andnot_ps(signMask, x), ay = _mm_andnot_ps(signMask, y);
        __m128 mx = _mm_max_ps(ax, ay), mn = _mm_min_ps(ax, ay);
        __m128 a = _mm_and_ps(_mm_cmpgt_ps(mx, zero), _mm_div_ps(mn, _mm_max_ps(mx, _mm_set1_ps(1e-30f))));
        __m128 s2 = _mm_mul_ps(a, a);
        __m128 poly = _mm_add_ps(c4, _mm_mul_ps(s2, c5));
        poly = _mm_add_ps(c3, _mm_mul_ps(s2, poly));
        poly = _mm_add_ps(c2, _mm_mul_ps(s2, poly));
        poly = _mm_add_ps(c1, _mm_mul_ps(s2, poly));
        poly = _mm_add_ps(c0, _mm_mul_ps(s2, poly));
        __m128 r = _mm_mul_ps(a, poly);
        r = select(_mm_cmpgt_ps(ay, ax), _mm_sub_ps(halfPi, r), r);
        r = select(_mm_cmplt_ps(x, zero), _mm_sub_ps(pi, r), r);
        return _mm_or_ps(r, _mm_and_ps(y, signMask));
    };
    const __m128 lane = _mm_set_ps(3, 2, 1, 0);
    for (; i + 4 <= count; i += 4) {
        __m128 fi = _mm_add_ps(_mm_set1_ps(static_cast<float>(i)), lane);
        __m128 dx = _mm_add_ps(_mm_set1_ps(bx), _mm_mul_ps(_mm_set1_ps(sx), fi));
        __m128 dy = _mm_add_ps(_mm_set1_ps(by), _mm_mul_ps(_mm_set1_ps(sy), fi));
        __m128 dz = _mm_add_ps(_mm_set1_ps(bz), _mm_mul_ps(_mm_set1_ps(sz), fi));
        __m128 lon = atan2v(dx, dz);
        __m128 lat = atan2v(dy, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dz, dz))));
        __m128 u = _mm_add_ps(uBase, _mm_mul_ps(lon, invTwoPi));
        _mm_storeu_ps(us + i, u);
        _mm_storeu_ps(vs + i, _mm_add_ps(half, _mm_mul_ps(lat, invPi)));
    }
#endif
    for (; i < count; ++i) {
        float fi = static_cast<float>(i);
        float dx = bx + sx * fi, dy = by + sy * fi, dz = bz + sz * fi;
        us[i] = 0.5f + Atan2Fast(dx, dz) * kInvTwoPi;
        vs[i] = 0.5f + Atan2Fast(dy, std::sqrt(dx * dx + dz * dz)) * kInvPi;
    }
}

template <int C>
inline uint32_t LoadTexel(const uint8_t* p) {
    if constexpr (C == 4) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    } else {
        // Assembled in registers: a three-byte copy into memory would stall the load after it.
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16;
    }
}

// Texel coordinates of each pixel of a row, in 1/4096 texel (images up to 2^18 texels wide): x = u * width -
// 0.5 and y = v * height - 0.5, so the integer part is the first of the two texels a bilinear read takes.
// Computed exactly at each span's ends and interpolated in between wherever the exact middle of
// the span lies within kSpanTolerance texels of the interpolation; close to the poles, where the
// angles bend fast, spans are computed exactly. x ends wrapped into [0, width).
constexpr int kSpan = 8;
constexpr float kSpanTolerance = 1.0f / 64.0f;
constexpr int kFixedBits = 12;
constexpr float kFixedOne = static_cast<float>(1 << kFixedBits);
constexpr int kMaxWidth = 1 << 18;

struct RowScratch {
    std::vector<float> startU, startV, midU, midV, u, v;
    std::vector<int32_t> spanX, spanY, spanDX, spanDY, spanOk;  // per span: start, step, interpolated
    std::vector<int32_t> fx, fy;
    explicit RowScratch(int w)
        : startU(static_cast<size_t>(w) / kSpan + 8),
          startV(startU.size()),
          midU(startU.size()),
          midV(startU.size()),
          u(kSpan + 4),
          v(kSpan + 4),
          spanX(startU.size()),
          spanY(startU.size()),
          spanDX(startU.size()),
          spanDY(startU.size()),
          spanOk(startU.size()),
          fx(static_cast<size_t>(w) + kSpan),
          fy(static_cast<size_t>(w) + kSpan) {}
};

// One row's fixed-point sample positions, as the samplers read them: x in [0, wrap) moved
// along the row by `shift` (the heading and the image's rotation, in [0, wrap)).
struct RowTaps {
    const int32_t* fx;
    const int32_t* fy;
    int32_t shift, wrap;
    int32_t X(int i) const {
        const int32_t x = fx[i] + shift;
        return x >= wrap ? x - wrap : x;
    }
};

// The sample positions of a whole frame, kept while a view stays the same: a panorama view
// is mostly still or turning about the up axis, and then a frame only samples. They are kept
// from the second frame of one view on (a view that changes every other way costs only the
// comparison), for the last view drawn.
struct FrameTaps {
    struct Key {
        float axes[9];  // the level view's right, up and forward
        float lens[4];  // tangents and lens shift
        int w, h, srcW, srcH;
        // The axes of two headings of one view differ in their last bits: within kAxisTolerance
        // they are the same view (a direction moves by at most ~1e-5 rad, under 1/100 texel of
        // a 4096-wide panorama).
        bool Matches(const Key& o) const {
            for (int i = 0; i < 9; ++i)
                if (!(std::fabs(axes[i] - o.axes[i]) <= kAxisTolerance)) return false;
            return std::memcmp(lens, o.lens, sizeof(lens)) == 0 && w == o.w && h == o.h && srcW == o.srcW &&
                   srcH == o.srcH;
        }
        static constexpr float kAxisTolerance = 4e-6f;
    };
    Key last{};          // the view of the last frame drawn
    bool drawn = false;  // `last` holds a view
    bool kept = false;   // fx / fy hold the frame of `last`
    std::vector<int32_t> fx, fy;

    // A still view of an unchanged picture draws the same pixels again: from the second such
    // frame on, with the kept positions, the picture drawn is kept and later frames copy it.
    struct Sky {
        int textureId = 0;
        const void* pixels = nullptr;
        unsigned updates = 0;
        int32_t shift = 0;
        float tint[3] = {};
        int channels = 0;
        bool operator==(const Sky& o) const {
            return textureId == o.textureId && pixels == o.pixels && updates == o.updates &&
                   shift == o.shift && std::memcmp(tint, o.tint, sizeof(tint)) == 0 && channels == o.channels;
        }
    };
    Sky sky{};              // the picture of the last frame drawn with kept positions
    bool skyDrawn = false;  // `sky` holds one
    bool skyKept = false;   // skyPixels holds its rows
    std::vector<uint8_t> skyPixels;

    static FrameTaps& Get() {
        static FrameTaps* taps = new FrameTaps();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *taps = FrameTaps(); });
        return *taps;
    }
};

// A view turned about the world's up axis sees the same picture moved along the image's rows:
// the view is split into its heading (in turns) and the view turned back to heading 0, whose
// sample positions do not change while the camera only turns.
struct HeadingSplit {
    PanoramaView level;
    double turns = 0;
};
HeadingSplit SplitHeading(const PanoramaView& v) {
    double hx = v.forward.x, hz = v.forward.z;
    if (hx * hx + hz * hz < 1e-12) {  // straight up or down: the right axis shows the heading
        hx = -v.right.z;
        hz = v.right.x;
    }
    const double heading = std::atan2(hx, hz), c = std::cos(heading), s = std::sin(heading);
    auto back = [&](Vector3 a) {
        return Vector3(static_cast<float>(a.x * c - a.z * s), a.y, static_cast<float>(a.x * s + a.z * c));
    };
    HeadingSplit split;
    split.level = v;
    split.level.right = back(v.right);
    split.level.up = back(v.up);
    split.level.forward = back(v.forward);
    split.turns = heading * (0.5 / 3.14159265358979323846);
    return split;
}

// Rounded to the nearest step, halves away from zero; callers stay within +-2^18 texels.
inline int32_t ToFixed(float texels) {
    float f = texels * kFixedOne;
    return static_cast<int32_t>(f >= 0.0f ? f + 0.5f : f - 0.5f);
}

void RowCoordinates(float bx, float by, float bz, float sx, float sy, float sz, int count, int w, int h,
                    RowScratch& r) {
    constexpr int half = kSpan / 2;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const int32_t wrap = w << kFixedBits;
    // Exact samples at each span's first pixel and its middle; a span is interpolated when the
    // next span's first pixel lies in the row.
    const int spans = (count + kSpan - 1) / kSpan, interpolated = (count - 1) / kSpan;
    RowUV(bx, by, bz, sx * kSpan, sy * kSpan, sz * kSpan, spans + 1, r.startU.data(), r.startV.data());
    RowUV(bx + sx * half, by + sy * half, bz + sz * half, sx * kSpan, sy * kSpan, sz * kSpan, spans,
          r.midU.data(), r.midV.data());
    const float tolU = kSpanTolerance / fw, tolV = kSpanTolerance / fh;
    auto unwrap = [](float ref, float u) {
        return u - ref > 0.5f ? u - 1.0f : (ref - u > 0.5f ? u + 1.0f : u);
    };
    auto wrapX = [wrap](int32_t x) {  // interpolated x may leave [0, width) by half a turn
        x += x < 0 ? wrap : 0;
        return x >= wrap ? x - wrap : x;
    };
    // Each span's start and step, and whether its middle lies within tolerance of them.
    int s = 0;
#if defined(__SSE2__)
    {
        const __m128 halfv = _mm_set1_ps(0.5f), minusHalf = _mm_set1_ps(-0.5f), onev = _mm_set1_ps(1.0f);
        const __m128 fwv = _mm_set1_ps(fw), fhv = _mm_set1_ps(fh), fixedOne = _mm_set1_ps(kFixedOne);
        const __m128 perPixel = _mm_set1_ps(1.0f / kSpan), signMask = _mm_set1_ps(-0.0f);
        const __m128 tolUv = _mm_set1_ps(tolU), tolVv = _mm_set1_ps(tolV);
        auto unwrapv = [&](__m128 ref, __m128 u) {  // unwrap, four at a time
            const __m128 d = _mm_sub_ps(u, ref);
            u = _mm_sub_ps(u, _mm_and_ps(_mm_cmpgt_ps(d, halfv), onev));
            return _mm_add_ps(u, _mm_and_ps(_mm_cmplt_ps(d, minusHalf), onev));
        };
        auto toFixed = [&](__m128 texels) {  // ToFixed, four at a time
            const __m128 f = _mm_mul_ps(texels, fixedOne);
            return _mm_cvttps_epi32(_mm_add_ps(f, _mm_or_ps(_mm_and_ps(f, signMask), halfv)));
        };
        auto store = [](std::vector<int32_t>& to, int at, __m128i v) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to.data() + at), v);
        };
        for (; s + 4 <= spans; s += 4) {
            const __m128 u0 = _mm_loadu_ps(r.startU.data() + s), v0 = _mm_loadu_ps(r.startV.data() + s);
            const __m128 u1 = unwrapv(u0, _mm_loadu_ps(r.startU.data() + s + 1));
            const __m128 v1 = _mm_loadu_ps(r.startV.data() + s + 1);
            const __m128 um = unwrapv(u0, _mm_loadu_ps(r.midU.data() + s)),
                         vm = _mm_loadu_ps(r.midV.data() + s);
            const __m128 offU =
                _mm_andnot_ps(signMask, _mm_sub_ps(_mm_mul_ps(_mm_add_ps(u0, u1), halfv), um));
            const __m128 offV =
                _mm_andnot_ps(signMask, _mm_sub_ps(_mm_mul_ps(_mm_add_ps(v0, v1), halfv), vm));
            store(r.spanOk, s,
                  _mm_castps_si128(_mm_and_ps(_mm_cmple_ps(offU, tolUv), _mm_cmple_ps(offV, tolVv))));
            store(r.spanX, s, toFixed(_mm_sub_ps(_mm_mul_ps(u0, fwv), halfv)));
            store(r.spanY, s, toFixed(_mm_sub_ps(_mm_mul_ps(v0, fhv), halfv)));
            store(r.spanDX, s, toFixed(_mm_mul_ps(_mm_mul_ps(_mm_sub_ps(u1, u0), fwv), perPixel)));
            store(r.spanDY, s, toFixed(_mm_mul_ps(_mm_mul_ps(_mm_sub_ps(v1, v0), fhv), perPixel)));
        }
    }
#endif
    for (; s < spans; ++s) {
        const float u0 = r.startU[s], v0 = r.startV[s];
        const float um = unwrap(u0, r.midU[s]), u1 = unwrap(u0, r.startU[s + 1]);
        const float vm = r.midV[s], v1 = r.startV[s + 1];
        r.spanOk[s] = std::fabs((u0 + u1) * 0.5f - um) <= tolU && std::fabs((v0 + v1) * 0.5f - vm) <= tolV;
        r.spanX[s] = ToFixed(u0 * fw - 0.5f);
        r.spanY[s] = ToFixed(v0 * fh - 0.5f);
        r.spanDX[s] = ToFixed((u1 - u0) * fw / kSpan);
        r.spanDY[s] = ToFixed((v1 - v0) * fh / kSpan);
    }
    for (s = 0; s < spans; ++s) {
        const int a = s * kSpan, end = std::min(a + kSpan, count);
        if (s < interpolated) {
            if (r.spanOk[s] != 0) {
                int32_t x = r.spanX[s], y = r.spanY[s];
                const int32_t dx = r.spanDX[s], dy = r.spanDY[s];
#if defined(__SSE2__)
                const __m128i vwrap = _mm_set1_epi32(wrap), zero = _mm_setzero_si128();
                const __m128i dx4 = _mm_set1_epi32(4 * dx), dy4 = _mm_set1_epi32(4 * dy);
                __m128i xs = _mm_setr_epi32(x, x + dx, x + 2 * dx, x + 3 * dx);
                __m128i ys = _mm_setr_epi32(y, y + dy, y + 2 * dy, y + 3 * dy);
                for (int i = a; i < end; i += 4) {
                    __m128i wx = _mm_add_epi32(xs, _mm_and_si128(_mm_cmplt_epi32(xs, zero), vwrap));
                    wx = _mm_sub_epi32(wx, _mm_andnot_si128(_mm_cmpgt_epi32(vwrap, wx), vwrap));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(r.fx.data() + i), wx);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(r.fy.data() + i), ys);
                    xs = _mm_add_epi32(xs, dx4);
                    ys = _mm_add_epi32(ys, dy4);
                }
#else
                for (int i = a; i < end; ++i, x += dx, y += dy) {
                    r.fx[i] = wrapX(x);
                    r.fy[i] = y;
                }
#endif
                continue;
            }
        }
        const float fa = static_cast<float>(a);
        RowUV(bx + sx * fa, by + sy * fa, bz + sz * fa, sx, sy, sz, end - a, r.u.data(), r.v.data());
        for (int i = a; i < end; ++i) {
            r.fx[i] = wrapX(ToFixed(r.u[i - a] * fw - 0.5f));
            r.fy[i] = ToFixed(r.v[i - a] * fh - 0.5f);
        }
    }
}

// The two columns and rows of a bilinear read at fixed-point (fx, fy), with the weights of the
// second ones in 1/128: columns wrap around, rows clamp at the poles.
struct Tap {
    int x0, x1, y0, y1, wx, wy;
};
inline Tap TapAt(int32_t fx, int32_t fy, int w, int h) {
    Tap t;
    int x0 = fx >> kFixedBits;  // floor (arithmetic shift)
    t.wx = (fx >> (kFixedBits - kWeightBits)) & (kWeightOne - 1);
    x0 = x0 < 0 ? x0 + w : (x0 >= w ? x0 - w : x0);
    t.x0 = x0;
    t.x1 = x0 + 1 >= w ? 0 : x0 + 1;
    int y0 = fy >> kFixedBits;
    t.wy = (fy >> (kFixedBits - kWeightBits)) & (kWeightOne - 1);
    t.y1 = std::clamp(y0 + 1, 0, h - 1);
    t.y0 = std::clamp(y0, 0, h - 1);
    return t;
}

// One bilinear read of an 8-bit panorama with `C` channels at fixed-point (fx, fy), opaque.
template <int C>
inline uint32_t SamplePixel(const uint8_t* base, size_t stride, int w, int h, int32_t fx, int32_t fy) {
    const Tap t = TapAt(fx, fy, w, h);
    const uint8_t* r0 = base + static_cast<size_t>(t.y0) * stride;
    const uint8_t* r1 = base + static_cast<size_t>(t.y1) * stride;
    const size_t a0 = static_cast<size_t>(t.x0) * C, a1 = static_cast<size_t>(t.x1) * C;
    const int wx = t.wx, wy = t.wy;
    uint32_t px;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i hw = _mm_set1_epi32((wx << 16) | (kWeightOne - wx));
    // Away from the seam and the row's end both texels come in one 8-byte load.
    const bool adjacent = t.x0 + (C == 3 ? 3 : 2) <= w;
    auto pair = [&](const uint8_t* row) {
        // Per channel: left * (1 - wx) + right * wx, in 32 bits (the lanes of channel
        // pairs (left, right) as 16-bit values).
        __m128i lr;
        if (adjacent) {
            const __m128i both = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + a0));
            lr = _mm_unpacklo_epi8(both, _mm_srli_si128(both, C));
        } else {
            lr = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(LoadTexel<C>(row + a0))),
                                   _mm_cvtsi32_si128(static_cast<int>(LoadTexel<C>(row + a1))));
        }
        return _mm_madd_epi16(_mm_unpacklo_epi8(lr, zero), hw);
    };
    __m128i packed = _mm_packs_epi32(pair(r0), pair(r1));
    __m128i inter = _mm_unpacklo_epi16(packed, _mm_srli_si128(packed, 8));
    __m128i sum = _mm_madd_epi16(inter, _mm_set1_epi32((wy << 16) | (kWeightOne - wy)));
    sum = _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(1 << (2 * kWeightBits - 1))), 2 * kWeightBits);
    px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(sum, sum), zero)));
#else
    uint8_t c[4];
    for (int k = 0; k < 3; ++k) {
        int bottom = r0[a0 + k] * (kWeightOne - wx) + r0[a1 + k] * wx;
        int top = r1[a0 + k] * (kWeightOne - wx) + r1[a1 + k] * wx;
        c[k] = static_cast<uint8_t>((bottom * (kWeightOne - wy) + top * wy + (1 << (2 * kWeightBits - 1))) >>
                                    (2 * kWeightBits));
    }
    c[3] = 0;
    std::memcpy(&px, c, 4);
#endif
    return px | 0xFF000000u;  // the sky is opaque
}

#if defined(__SSE2__)
// Four pixels at a time: their taps in vectors, then per pixel both texels of each row from one
// 8-byte load and the four bilinear weights (products of the column and row weights, at most
// 128 * 128) in two pmaddwd steps: the same integer sum as SamplePixel, so the same pixels.
// Returns how many pixels it drew (a multiple of four; a group with a texel on the seam, a row's
// end or a pole's clamped row goes through SamplePixel).
template <int C, int OutChannels>
int SampleRowByFour(const uint8_t* base, size_t stride, int w, int h, const RowTaps& r, int count,
                    uint8_t* out) {
    if (h < 2 || static_cast<uint64_t>(h) * stride > 0x7FFFFFFFu) return 0;  // offsets must fit 32 bits
    const __m128i zero = _mm_setzero_si128(), lastPair = _mm_set1_epi32(h - 2);
    const __m128i lastAdjacent = _mm_set1_epi32(w - (C == 3 ? 3 : 2)), wmask = _mm_set1_epi32(kWeightOne - 1);
    const __m128i wone = _mm_set1_epi32(kWeightOne), vstride = _mm_set1_epi32(static_cast<int>(stride));
    const __m128i round = _mm_set1_epi32(1 << (2 * kWeightBits - 1)), opaque = _mm_set1_epi32(-0x1000000);
    const __m128i shift = _mm_set1_epi32(r.shift), wrap = _mm_set1_epi32(r.wrap);
    const uint8_t* below = base + stride;
    alignas(16) int32_t offset[4];
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i fx = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r.fx + i)), shift);
        fx = _mm_sub_epi32(fx, _mm_andnot_si128(_mm_cmpgt_epi32(wrap, fx), wrap));
        const __m128i fy = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.fy + i));
        const __m128i x0 = _mm_srai_epi32(fx, kFixedBits), y0 = _mm_srai_epi32(fy, kFixedBits);
        const __m128i edge =
            _mm_or_si128(_mm_cmpgt_epi32(x0, lastAdjacent),
                         _mm_or_si128(_mm_cmplt_epi32(y0, zero), _mm_cmpgt_epi32(y0, lastPair)));
        if (_mm_movemask_epi8(edge) != 0) {
            for (int k = i; k < i + 4; ++k) {
                const uint32_t px = SamplePixel<C>(base, stride, w, h, r.X(k), r.fy[k]);
                std::memcpy(out + static_cast<size_t>(k) * OutChannels, &px, OutChannels);
            }
            continue;
        }
        const __m128i wx = _mm_and_si128(_mm_srli_epi32(fx, kFixedBits - kWeightBits), wmask);
        const __m128i wy = _mm_and_si128(_mm_srli_epi32(fy, kFixedBits - kWeightBits), wmask);
        // Per lane the 16-bit pairs pmaddwd takes: (left, right) weights times the row's weight.
        const __m128i hw = _mm_or_si128(_mm_slli_epi32(wx, 16), _mm_sub_epi32(wone, wx));
        const __m128i iy = _mm_sub_epi32(wone, wy);
        const __m128i topW = _mm_mullo_epi16(hw, _mm_or_si128(_mm_slli_epi32(iy, 16), iy));
        const __m128i bottomW = _mm_mullo_epi16(hw, _mm_or_si128(_mm_slli_epi32(wy, 16), wy));
        const __m128i even = _mm_mul_epu32(y0, vstride), odd = _mm_mul_epu32(_mm_srli_si128(y0, 4), vstride);
        const __m128i rowOffset = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                                     _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        const __m128i column = C == 4 ? _mm_slli_epi32(x0, 2) : _mm_add_epi32(_mm_slli_epi32(x0, 1), x0);
        _mm_store_si128(reinterpret_cast<__m128i*>(offset), _mm_add_epi32(rowOffset, column));
        // Rows y0 and y0 + 1 in one register, each row's bytes paired with those one texel on,
        // so each channel's (left, right) sits next to its pair of weights.
        auto pixel = [&](int k, __m128i tw, __m128i bw) {
            const __m128i rows =
                _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + offset[k])),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(below + offset[k])));
            const __m128i next = _mm_srli_epi64(rows, 8 * C);
            const __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi8(rows, next), zero);
            const __m128i bottom = _mm_unpacklo_epi8(_mm_unpackhi_epi8(rows, next), zero);
            const __m128i sum = _mm_add_epi32(_mm_madd_epi16(top, tw), _mm_madd_epi16(bottom, bw));
            return _mm_srli_epi32(_mm_add_epi32(sum, round), 2 * kWeightBits);
        };
        const __m128i p0 = pixel(0, _mm_shuffle_epi32(topW, 0x00), _mm_shuffle_epi32(bottomW, 0x00));
        const __m128i p1 = pixel(1, _mm_shuffle_epi32(topW, 0x55), _mm_shuffle_epi32(bottomW, 0x55));
        const __m128i p2 = pixel(2, _mm_shuffle_epi32(topW, 0xAA), _mm_shuffle_epi32(bottomW, 0xAA));
        const __m128i p3 = pixel(3, _mm_shuffle_epi32(topW, 0xFF), _mm_shuffle_epi32(bottomW, 0xFF));
        const __m128i four =
            _mm_or_si128(_mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3)), opaque);
        uint8_t* dst = out + static_cast<size_t>(i) * OutChannels;
        if constexpr (OutChannels == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), four);
        } else {
            alignas(16) uint8_t px[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(px), four);
            for (int k = 0; k < 4; ++k) std::memcpy(dst + k * 3, px + k * 4, 3);
        }
    }
    return i;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define TARN_SAMPLER_AVX2 1
// SampleRowByFour's sums for two pixels at once, one in each half of a 256-bit register, on
// processors with AVX2 (found at run time). Each half gathers its pixel's two rows and puts each
// channel's (left, right) bytes of the upper row next to the lower row's; one pmaddubsw weighs
// the columns (the texels taken less 128, so that they fit its signed bytes: less 128 * 128 a
// row) and one pmaddwd the rows. The same integer sums, so the same pixels.
template <int C>
__attribute__((target("avx2"))) inline __m256i BilinearPair(const uint8_t* top, const uint8_t* bottom,
                                                            int32_t first, int32_t second, __m256i columnW,
                                                            __m256i rowW) {
    // Each row's eight bytes: the lower row's go in the register's upper half with one load.
    auto rowPair = [](const uint8_t* t, const uint8_t* b) {
        const __m128d low = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t)));
        return _mm_castpd_si128(_mm_loadh_pd(low, reinterpret_cast<const double*>(b)));
    };
    const __m128i a = rowPair(top + first, bottom + first);
    const __m128i b = rowPair(top + second, bottom + second);
    const __m256i rows = _mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1);
    // Per channel c: upper row's texels c and c + C, then the lower row's (bytes 8 on).
    const __m256i arrange =
        _mm256_setr_epi8(0, C, 8, 8 + C, 1, 1 + C, 9, 9 + C, 2, 2 + C, 10, 10 + C, 3, 3 + C, 11, 11 + C, 0, C,
                         8, 8 + C, 1, 1 + C, 9, 9 + C, 2, 2 + C, 10, 10 + C, 3, 3 + C, 11, 11 + C);
    const __m256i texels = _mm256_xor_si256(_mm256_shuffle_epi8(rows, arrange), _mm256_set1_epi8(-128));
    const __m256i across = _mm256_maddubs_epi16(columnW, texels);
    const __m256i sum = _mm256_madd_epi16(across, rowW);
    // Adds back the 128 * 128 * 128 the offset texels took, and rounds.
    return _mm256_srli_epi32(
        _mm256_add_epi32(sum, _mm256_set1_epi32((1 << (3 * kWeightBits)) + (1 << (2 * kWeightBits - 1)))),
        2 * kWeightBits);
}

// Eight pixels at a time, as SampleRowByFour does four.
template <int C, int OutChannels>
__attribute__((target("avx2"))) int SampleRowByEight(const uint8_t* base, size_t stride, int w, int h,
                                                     const RowTaps& r, int count, uint8_t* out) {
    if (h < 2 || static_cast<uint64_t>(h) * stride > 0x7FFFFFFFu) return 0;  // offsets must fit 32 bits
    const __m256i zero = _mm256_setzero_si256(), lastPair = _mm256_set1_epi32(h - 2);
    const __m256i lastAdjacent = _mm256_set1_epi32(w - (C == 3 ? 3 : 2));
    const __m256i wmask = _mm256_set1_epi32(kWeightOne - 1), wone = _mm256_set1_epi32(kWeightOne);
    const __m256i vstride = _mm256_set1_epi32(static_cast<int>(stride));
    const __m256i opaque = _mm256_set1_epi32(-0x1000000);
    const __m256i shift = _mm256_set1_epi32(r.shift), wrap = _mm256_set1_epi32(r.wrap);
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i evenOdd = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const uint8_t* below = base + stride;
    alignas(32) int32_t offset[8];
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i fx = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.fx + i)), shift);
        fx = _mm256_sub_epi32(fx, _mm256_andnot_si256(_mm256_cmpgt_epi32(wrap, fx), wrap));
        const __m256i fy = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r.fy + i));
        const __m256i x0 = _mm256_srai_epi32(fx, kFixedBits), y0 = _mm256_srai_epi32(fy, kFixedBits);
        const __m256i edge =
            _mm256_or_si256(_mm256_cmpgt_epi32(x0, lastAdjacent),
                            _mm256_or_si256(_mm256_cmpgt_epi32(zero, y0), _mm256_cmpgt_epi32(y0, lastPair)));
        if (_mm256_movemask_epi8(edge) != 0) {
            for (int k = i; k < i + 8; ++k) {
                const uint32_t px = SamplePixel<C>(base, stride, w, h, r.X(k), r.fy[k]);
                std::memcpy(out + static_cast<size_t>(k) * OutChannels, &px, OutChannels);
            }
            continue;
        }
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(fx, kFixedBits - kWeightBits), wmask);
        const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(fy, kFixedBits - kWeightBits), wmask);
        // The bytes (128 - wx, wx) twice and the words (128 - wy, wy), the even pixels in the lower
        // half and the odd ones in the upper, so that one in-lane broadcast gives a pair of pixels
        // (2k, 2k + 1) their weights.
        const __m256i cw = _mm256_or_si256(_mm256_slli_epi32(wx, 8), _mm256_sub_epi32(wone, wx));
        const __m256i columnW =
            _mm256_permutevar8x32_epi32(_mm256_or_si256(cw, _mm256_slli_epi32(cw, 16)), evenOdd);
        const __m256i rowW = _mm256_permutevar8x32_epi32(
            _mm256_or_si256(_mm256_slli_epi32(wy, 16), _mm256_sub_epi32(wone, wy)), evenOdd);
        const __m256i column =
            C == 4 ? _mm256_slli_epi32(x0, 2) : _mm256_add_epi32(_mm256_slli_epi32(x0, 1), x0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(offset),
                           _mm256_add_epi32(_mm256_mullo_epi32(y0, vstride), column));
        const __m256i q0 =
            BilinearPair<C>(base, below, offset[0], offset[1], _mm256_shuffle_epi32(columnW, 0x00),
                            _mm256_shuffle_epi32(rowW, 0x00));
        const __m256i q1 =
            BilinearPair<C>(base, below, offset[2], offset[3], _mm256_shuffle_epi32(columnW, 0x55),
                            _mm256_shuffle_epi32(rowW, 0x55));
        const __m256i q2 =
            BilinearPair<C>(base, below, offset[4], offset[5], _mm256_shuffle_epi32(columnW, 0xAA),
                            _mm256_shuffle_epi32(rowW, 0xAA));
        const __m256i q3 =
            BilinearPair<C>(base, below, offset[6], offset[7], _mm256_shuffle_epi32(columnW, 0xFF),
                            _mm256_shuffle_epi32(rowW, 0xFF));
        // Halves hold (0 2 4 6) and (1 3 5 7) after the packs: put the pixels back in order.
        const __m256i packed = _mm256_packus_epi16(_mm256_packs_epi32(q0, q1), _mm256_packs_epi32(q2, q3));
        const __m256i eight = _mm256_or_si256(_mm256_permutevar8x32_epi32(packed, order), opaque);
        uint8_t* dst = out + static_cast<size_t>(i) * OutChannels;
        if constexpr (OutChannels == 4) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), eight);
        } else {
            alignas(32) uint8_t px[32];
            _mm256_store_si256(reinterpret_cast<__m256i*>(px), eight);
            for (int k = 0; k < 8; ++k) std::memcpy(dst + k * 3, px + k * 4, 3);
        }
    }
    return i;
}

#endif

// Bilinear reads of an 8-bit panorama with `C` channels for one row; opaque output.
template <int C, int OutChannels>
void SampleRow(const PixelBuffer& src, const RowTaps& r, int count, uint8_t* out) {
    const uint8_t* base = src.Row8(0);
    const int w = src.width(), h = src.height();
    const size_t stride = static_cast<size_t>(w) * C;
    int i = 0;
#if defined(TARN_SAMPLER_AVX2)
    if (WidePaths::Avx2()) i = SampleRowByEight<C, OutChannels>(base, stride, w, h, r, count, out);
#endif
#if defined(__SSE2__)
    const RowTaps rest{r.fx + i, r.fy + i, r.shift, r.wrap};
    i += SampleRowByFour<C, OutChannels>(base, stride, w, h, rest, count - i,
                                         out + static_cast<size_t>(i) * OutChannels);
#endif
    for (; i < count; ++i) {
        const uint32_t px = SamplePixel<C>(base, stride, w, h, r.X(i), r.fy[i]);
        std::memcpy(out + static_cast<size_t>(i) * OutChannels, &px, OutChannels);
    }
}

}  // namespace


float PanoramaSampler::FastAtan2(float y, float x) {
    return Atan2Fast(y, x);
}

Vector2 PanoramaSampler::DirectionToUV(Vector3 d) {
    float lon = Atan2Fast(d.x, d.z);
    float lat = Atan2Fast(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    return {0.5f + lon * kInvTwoPi, 0.5f + lat * kInvPi};
}

bool PanoramaSampler::Paints(const Texture& panorama) {
    // Positions are fixed-point (kFixedBits): wider images leave the view as it was.
    return panorama.width() > 0 && panorama.height() > 0 && panorama.width() <= kMaxWidth;
}

void PanoramaSampler::Draw(const Texture& panorama, const PanoramaView& view, PixelBuffer& target,
                           PixelRect viewport, Color tint, float rotationDegrees) {
    viewport = viewport.Intersect({0, 0, target.width(), target.height()});
    if (viewport.empty() || !Paints(panorama)) return;
    const int w = viewport.width, h = viewport.height;
    const PixelBuffer& src = panorama.pixelBuffer();
    const bool fast = src.is8Bit() && target.is8Bit();
    const bool tinted = !(tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f);

    // Positions come from the level view; the heading and the rotation move them along the
    // image's rows as one fixed-point shift.
    const HeadingSplit split = SplitHeading(view);
    const PanoramaView& level = split.level;
    const int32_t wrap = src.width() << kFixedBits;
    double turns = split.turns - static_cast<double>(rotationDegrees) / 360.0;
    turns -= std::floor(turns);
    if (!(turns >= 0.0 && turns < 1.0)) turns = 0.0;
    int32_t shift = static_cast<int32_t>(std::llround(turns * static_cast<double>(wrap)));
    if (shift >= wrap) shift -= wrap;

    // The 8-bit path keeps a still or turning view's sample positions (FrameTaps); they depend on
    // the level view and the sizes only, so a kept frame samples exactly as a new one of the view
    // it was kept for.
    FrameTaps* taps = nullptr;
    bool reuse = false, keep = false;
    if (fast) {
        const FrameTaps::Key key{{level.right.x, level.right.y, level.right.z, level.up.x, level.up.y,
                                  level.up.z, level.forward.x, level.forward.y, level.forward.z},
                                 {level.tanX, level.tanY, level.ndcShift.x, level.ndcShift.y},
                                 w,
                                 h,
                                 src.width(),
                                 src.height()};
        taps = &FrameTaps::Get();
        const bool same = taps->drawn && taps->last.Matches(key);
        reuse = same && taps->kept;
        keep = same && !taps->kept;  // the second frame of this view
        if (!same) {
            taps->last = key;
            taps->drawn = true;
            taps->kept = false;
        }
    }
    // A still frame of the kept view copies the picture kept of it.
    bool keepSky = false;
    if (fast) {
        const FrameTaps::Sky sky{panorama.GetInstanceID(), src.Row8(0),      panorama.updateCount(), shift,
                                 {tint.r, tint.g, tint.b}, target.channels()};
        const bool same = reuse && taps->skyDrawn && taps->sky == sky;
        const size_t rowBytes = static_cast<size_t>(w) * static_cast<size_t>(target.channels());
        if (same && taps->skyKept) {
            RowBands::Run(h, [&](int firstRow, int endRow) {
                for (int j = firstRow; j < endRow; ++j)
                    std::memcpy(
                        target.Row8(viewport.y + j) + static_cast<size_t>(viewport.x) * target.channels(),
                        taps->skyPixels.data() + static_cast<size_t>(j) * rowBytes, rowBytes);
            });
            return;
        }
        keepSky = same;  // the second still frame
        if (!same) {
            taps->sky = sky;
            taps->skyDrawn = reuse;
            taps->skyKept = false;
        }
        if (keepSky) taps->skyPixels.resize(rowBytes * static_cast<size_t>(h));
    }
    // The view the positions are computed for: a matching view reads as the one first drawn, so
    // that every frame of it samples alike.
    const float* axes = taps ? taps->last.axes : nullptr;
    const Vector3 right = axes ? Vector3(axes[0], axes[1], axes[2]) : level.right;
    const Vector3 up = axes ? Vector3(axes[3], axes[4], axes[5]) : level.up;
    const Vector3 forward = axes ? Vector3(axes[6], axes[7], axes[8]) : level.forward;
    // Direction of pixel (i, j): forward + right * ((ndcX + shift.x) * tanX) + up * ((ndcY + shift.y) *
    // tanY).
    const Vector3 step = right * (2.0f * level.tanX / static_cast<float>(w));
    const float x0 = (-1.0f + 1.0f / static_cast<float>(w) + level.ndcShift.x) * level.tanX;
    // A level view without roll or sideways lens shift is its own mirror image across the middle
    // column (longitude changes sign, latitude stays): the right half of each row mirrors the left.
    constexpr float kLevel = 4e-6f;
    const bool mirrored = std::fabs(forward.x) <= kLevel && std::fabs(up.x) <= kLevel &&
                          std::fabs(right.y) <= kLevel && std::fabs(right.z) <= kLevel &&
                          level.ndcShift.x == 0.0f;
    const int computed = mirrored ? (w + 1) / 2 : w;
    const int32_t lastColumn = (src.width() - 1) << kFixedBits;
    // Kept positions hold the computed columns only: a frame reads half as many of a mirrored view.
    if (keep) {
        const size_t n = static_cast<size_t>(computed) * static_cast<size_t>(h);
        taps->fx.resize(n);
        taps->fy.resize(n);
    }
    // Rows fill in bands, each with its own scratch; kept positions are per row, so the bands
    // write apart there too.
    RowBands::Run(h, [&](int firstRow, int endRow) {
        RowScratch scratch(w);
        for (int j = firstRow; j < endRow; ++j) {
            const size_t rowStart = static_cast<size_t>(j) * static_cast<size_t>(computed);
            // The computed columns' positions, and those of the mirrored columns in the scratch.
            const int32_t* fx = scratch.fx.data();
            const int32_t* fy = scratch.fy.data();
            if (reuse) {
                fx = taps->fx.data() + rowStart;
                fy = taps->fy.data() + rowStart;
            } else {
                float ndcY =
                    (static_cast<float>(j) + 0.5f) * 2.0f / static_cast<float>(h) - 1.0f + level.ndcShift.y;
                Vector3 rowBase = forward + up * (ndcY * level.tanY) + right * x0;
                RowCoordinates(rowBase.x, rowBase.y, rowBase.z, step.x, step.y, step.z, computed, src.width(),
                               src.height(), scratch);
                if (keep) {
                    const size_t bytes = static_cast<size_t>(computed) * 4;
                    std::memcpy(taps->fx.data() + rowStart, scratch.fx.data(), bytes);
                    std::memcpy(taps->fy.data() + rowStart, scratch.fy.data(), bytes);
                }
            }
            int i = computed;
#if defined(__SSE2__)
            {
                const __m128i last = _mm_set1_epi32(lastColumn), wrapv = _mm_set1_epi32(wrap);
                for (; i + 4 <= w; i += 4) {  // four columns, read backwards
                    const __m128i mx = _mm_shuffle_epi32(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(fx + (w - 4 - i))), 0x1B);
                    const __m128i my = _mm_shuffle_epi32(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(fy + (w - 4 - i))), 0x1B);
                    const __m128i x = _mm_sub_epi32(last, mx);
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(scratch.fx.data() + i),
                                     _mm_add_epi32(x, _mm_and_si128(_mm_srai_epi32(x, 31), wrapv)));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(scratch.fy.data() + i), my);
                }
            }
#endif
            for (; i < w; ++i) {  // x' = width - 1 - x
                const int32_t x = lastColumn - fx[w - 1 - i];
                scratch.fx[i] = x < 0 ? x + wrap : x;
                scratch.fy[i] = fy[w - 1 - i];
            }
            const int ty = viewport.y + j;
            if (fast) {
                const int oc = target.channels();
                uint8_t* out = target.Row8(ty) + static_cast<size_t>(viewport.x) * oc;
                const bool rgba = src.layout() == PixelLayout::RGBA8;
                auto sample = [&](const RowTaps& taps, int count, uint8_t* to) {
                    if (oc == 4)
                        rgba ? SampleRow<4, 4>(src, taps, count, to) : SampleRow<3, 4>(src, taps, count, to);
                    else
                        rgba ? SampleRow<4, 3>(src, taps, count, to) : SampleRow<3, 3>(src, taps, count, to);
                };
                sample(RowTaps{fx, fy, shift, wrap}, computed, out);
                if (computed < w)
                    sample(RowTaps{scratch.fx.data() + computed, scratch.fy.data() + computed, shift, wrap},
                           w - computed, out + static_cast<size_t>(computed) * oc);
                if (tinted) {
                    const float t[3] = {tint.r, tint.g, tint.b};
                    for (int i = 0; i < w; ++i)
                        for (int k = 0; k < 3; ++k) {
                            float c = out[i * oc + k] * t[k];
                            out[i * oc + k] =
                                static_cast<uint8_t>(c >= 255.0f ? 255 : (c <= 0.0f ? 0 : c + 0.5f));
                        }
                }
                if (keepSky)
                    std::memcpy(taps->skyPixels.data() + static_cast<size_t>(j) * w * oc, out,
                                static_cast<size_t>(w) * oc);
                continue;
            }
            // Float images or targets: the same taps, read in floats (all in the scratch).
            const RowTaps row{scratch.fx.data(), scratch.fy.data(), shift, wrap};
            for (int i = 0; i < w; ++i) {
                const Tap t = TapAt(row.X(i), row.fy[i], src.width(), src.height());
                const float wx = static_cast<float>(t.wx) / kWeightOne,
                            wy = static_cast<float>(t.wy) / kWeightOne;
                Color c = Color::LerpUnclamped(
                    Color::LerpUnclamped(src.Get(t.x0, t.y0), src.Get(t.x1, t.y0), wx),
                    Color::LerpUnclamped(src.Get(t.x0, t.y1), src.Get(t.x1, t.y1), wx), wy);
                c = c * tint;
                c.a = 1.0f;
                target.Set(viewport.x + i, ty, c);
            }
        }
    });
    if (keep) taps->kept = true;
    if (keepSky) taps->skyKept = true;
}

}  // namespace Engine
