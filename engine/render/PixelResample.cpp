/*
 * Scales an RGBA8 texture to the size of an output buffer, and blends two RGBA8 buffers byte by
 * byte. Resample first works out the texels and weights for each output column and row, then
 * combines them, so wrapping and flooring happen once per column and row and not once per pixel.
 * Both functions hand ranges of rows to RowBands; within a row an AVX2 loop, where the processor
 * has it, does whole groups and returns how far it got, and a scalar loop finishes. The two loops
 * use the same arithmetic in the same order, so a change to one has to be made in the other.
 */
#include "engine/render/PixelResample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RowBands.h"
#include "engine/render/WidePaths.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Set where the compiler accepts per-function target attributes, so the wide functions build
// without enabling AVX2 for the whole file; WidePaths::Avx2() still decides at run time.
#define TARN_RESAMPLE_AVX2 1
#endif

namespace Engine::PixelResample {

namespace {

// The floats Color(Color32) makes of each byte.
struct ByteFloats {
    float v[256];
    ByteFloats() {
        for (int i = 0; i < 256; ++i) v[i] = static_cast<float>(i) / 255.0f;
    }
};
// Filled during program start-up, so static initialisers in other source files must not count on
// it.
const ByteFloats kByteFloats;

// As the texture's sampler floors a coordinate.
int FloorToTexel(float f) {
    // Written as a negated range test so that NaN also fails it and gives 0; converting NaN or a
    // value beyond int's range would be undefined.
    if (!(f > -1.0e9f && f < 1.0e9f)) return 0;
    return static_cast<int>(std::floor(f));
}

// One axis's taps: for each output pixel the two texels (wrapped; both the same for point
// filtering) and the weight of the second.
struct Taps {
    std::vector<int> first, second;
    std::vector<float> weight;
};

// The same expressions as the blit's pixel centres and Texture::Sample, in the same order.
void AxisTaps(int outSize, int size, TextureWrapMode wrap, bool point, Taps& taps) {
    taps.first.resize(static_cast<size_t>(outSize));
    taps.second.resize(static_cast<size_t>(outSize));
    taps.weight.resize(static_cast<size_t>(outSize));
    const float inv = 1.0f / static_cast<float>(outSize);
    for (int i = 0; i < outSize; ++i) {
        const float u = (static_cast<float>(i) + 0.5f) * inv;
        if (point) {
            const int t = Texture::Wrap(FloorToTexel(u * static_cast<float>(size)), size, wrap);
            taps.first[i] = taps.second[i] = t;
            taps.weight[i] = 0.0f;
            continue;
        }
        // Texel centres sit at half positions, hence the 0.5. Enlarging 2 texels to 4 pixels,
        // pixel 0 has u = 0.125 and f = -0.25, so t0 = -1 and the weight of texel 0 is 0.75. The
        // weight uses t0 before wrapping, which keeps it between 0 and 1 at the edges.
        const float f = u * static_cast<float>(size) - 0.5f;
        const int t0 = FloorToTexel(f);
        taps.first[i] = Texture::Wrap(t0, size, wrap);
        taps.second[i] = Texture::Wrap(t0 + 1, size, wrap);
        taps.weight[i] = f - static_cast<float>(t0);
    }
}

// One bilinear pixel as Texture::SampleBilinear and the Color32 conversion make it.
inline void BilinearPixel(const uint8_t* a0, const uint8_t* a1, const uint8_t* b0, const uint8_t* b1,
                          float tx, float ty, uint8_t* out) {
    const float* f = kByteFloats.v;
    float c[4];
    for (int k = 0; k < 4; ++k) {
        const float bottom = f[a0[k]] + (f[a1[k]] - f[a0[k]]) * tx;
        const float top = f[b0[k]] + (f[b1[k]] - f[b0[k]]) * tx;
        c[k] = bottom + (top - bottom) * ty;
    }
    const Color32 px = Color(c[0], c[1], c[2], c[3]);
    out[0] = px.r, out[1] = px.g, out[2] = px.b, out[3] = px.a;
}

#if defined(TARN_RESAMPLE_AVX2)
// Puts p in the low half and q in the high half, each as four floats from 0 to 1. The memcpy reads
// exactly four bytes per pixel with no alignment needed.
__attribute__((target("avx2"))) inline __m256 TwoPixels(const uint8_t* p, const uint8_t* q) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, q, 4);
    const __m256i wide = _mm256_cvtepu8_epi32(_mm_set_epi32(0, 0, static_cast<int>(b), static_cast<int>(a)));
    return _mm256_div_ps(_mm256_cvtepi32_ps(wide), _mm256_set1_ps(255.0f));
}

// Two pixels at a time, one in each half: the same float operations as BilinearPixel, and the
// Color32 conversion's clamp and round-half-to-even.
__attribute__((target("avx2"))) int BilinearRowByTwo(const uint8_t* rowA, const uint8_t* rowB, const Taps& x,
                                                     float ty, int count, uint8_t* out) {
    const __m256 vty = _mm256_set1_ps(ty), zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 scale = _mm256_set1_ps(255.0f);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const size_t p0 = static_cast<size_t>(x.first[i]) * 4, p1 = static_cast<size_t>(x.second[i]) * 4;
        const size_t q0 = static_cast<size_t>(x.first[i + 1]) * 4,
                     q1 = static_cast<size_t>(x.second[i + 1]) * 4;
        const __m256 a0 = TwoPixels(rowA + p0, rowA + q0), a1 = TwoPixels(rowA + p1, rowA + q1);
        const __m256 b0 = TwoPixels(rowB + p0, rowB + q0), b1 = TwoPixels(rowB + p1, rowB + q1);
        const __m256 tx = _mm256_set_m128(_mm_set1_ps(x.weight[i + 1]), _mm_set1_ps(x.weight[i]));
        // Multiply and add stay separate here and below; a fused step would round once instead of
        // twice and could change a resulting byte.
        const __m256 bottom = _mm256_add_ps(a0, _mm256_mul_ps(_mm256_sub_ps(a1, a0), tx));
        const __m256 top = _mm256_add_ps(b0, _mm256_mul_ps(_mm256_sub_ps(b1, b0), tx));
        __m256 c = _mm256_add_ps(bottom, _mm256_mul_ps(_mm256_sub_ps(top, bottom), vty));
        c = _mm256_min_ps(_mm256_max_ps(c, zero), one);
        c = _mm256_round_ps(_mm256_mul_ps(c, scale), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        const __m256i n = _mm256_cvtps_epi32(c);
        // The packs work within each half, so each pixel's four bytes end up lowest in its own
        // half, ready to be taken out as one int.
        const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(n, n), _mm256_setzero_si256());
        const int lo = _mm_cvtsi128_si32(_mm256_castsi256_si128(bytes));
        const int hi = _mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1));
        std::memcpy(out + static_cast<size_t>(i) * 4, &lo, 4);
        std::memcpy(out + static_cast<size_t>(i) * 4 + 4, &hi, 4);
    }
    return i;
}

// lround of eight non-NaN floats (halves away from zero), as ints.
__attribute__((target("avx2"))) inline __m256i RoundHalfAway(__m256 v) {
    const __m256 sign = _mm256_and_ps(v, _mm256_set1_ps(-0.0f));
    const __m256 mag = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), v);
    const __m256 whole = _mm256_round_ps(mag, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256 up = _mm256_and_ps(
        _mm256_cmp_ps(_mm256_sub_ps(mag, whole), _mm256_set1_ps(0.5f), _CMP_GE_OQ), _mm256_set1_ps(1.0f));
    return _mm256_cvttps_epi32(_mm256_or_ps(_mm256_add_ps(whole, up), sign));
}

// Loads exactly eight bytes, so the last group of a block reads nothing beyond it.
__attribute__((target("avx2"))) inline __m256 EightBytes(const uint8_t* p) {
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}

// Thirty-two channels at a time: the same float operations as the narrow mix.
__attribute__((target("avx2"))) size_t MixByThirtyTwo(const uint8_t* s, const uint8_t* b, float t, size_t n,
                                                      uint8_t* out) {
    const __m256 vt = _mm256_set1_ps(t);
    // After the packs, the four-byte groups hold the low halves of r[0] to r[3], then their high
    // halves; this order interleaves them again as low 0, high 0, low 1, high 1 and so on.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        __m256i r[4];
        for (int k = 0; k < 4; ++k) {
            const __m256 vs = EightBytes(s + i + 8 * k), vb = EightBytes(b + i + 8 * k);
            r[k] = RoundHalfAway(_mm256_add_ps(vs, _mm256_mul_ps(vt, _mm256_sub_ps(vb, vs))));
        }
        // The packs work within halves: put the channels back in order.
        const __m256i packed =
            _mm256_packus_epi16(_mm256_packus_epi32(r[0], r[1]), _mm256_packus_epi32(r[2], r[3]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_permutevar8x32_epi32(packed, order));
    }
    return i;
}
#endif

}  // namespace

bool CanResample(const Texture& source) {
    return source.pixelBuffer().layout() == PixelLayout::RGBA8 && source.width() > 0 && source.height() > 0;
}

// Expects a source that passes CanResample and an RGBA8 output already at the wanted size, since
// that size sets the scale. The filter is the caller's choice, while wrapping follows the source.
void Resample(const Texture& source, FilterMode filter, PixelBuffer& out) {
    const PixelBuffer& src = source.pixelBuffer();
    const int w = out.width(), h = out.height();
    if (w <= 0 || h <= 0) return;
    const bool point = filter == FilterMode::Point;
    Taps xs, ys;
    AxisTaps(w, src.width(), source.wrapMode, point, xs);
    AxisTaps(h, src.height(), source.wrapMode, point, ys);
    // Bands share the taps and the source for reading and write only their own rows of out, so
    // their order does not matter.
    RowBands::Run(h, [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const uint8_t* rowA = src.Row8(ys.first[y]);
            const uint8_t* rowB = src.Row8(ys.second[y]);
            uint8_t* dst = out.Row8(y);
            // Point taps have equal first and second texels, so rowA alone is enough and the bytes
            // are copied unchanged.
            if (point) {
                for (int x = 0; x < w; ++x)
                    std::memcpy(dst + static_cast<size_t>(x) * 4, rowA + static_cast<size_t>(xs.first[x]) * 4,
                                4);
                continue;
            }
            int x = 0;
#if defined(TARN_RESAMPLE_AVX2)
            if (WidePaths::Avx2()) x = BilinearRowByTwo(rowA, rowB, xs, ys.weight[y], w, dst);
#endif
            for (; x < w; ++x) {
                const size_t a = static_cast<size_t>(xs.first[x]) * 4,
                             b = static_cast<size_t>(xs.second[x]) * 4;
                BilinearPixel(rowA + a, rowA + b, rowB + a, rowB + b, xs.weight[x], ys.weight[y],
                              dst + static_cast<size_t>(x) * 4);
            }
        }
    });
}

// Expects RGBA8 buffers, with blurred and out at least as large as sharp in rows and of equal
// width. A t of 0 gives sharp and 1 gives blurred; 100 and 200 at t = 0.25 give 125.
void Mix(const PixelBuffer& sharp, const PixelBuffer& blurred, float t, PixelBuffer& out) {
    const size_t rowBytes = static_cast<size_t>(sharp.width()) * 4;
    auto mix = [t](uint8_t s, uint8_t b) {
        const float v = static_cast<float>(s) + t * (static_cast<float>(b) - static_cast<float>(s));
        // A t above 1 can overshoot: 100 and 200 at t = 2 make 300, which is stored as 255.
        return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    RowBands::Run(sharp.height(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint8_t* s = sharp.Row8(y);
            const uint8_t* b = blurred.Row8(y);
            uint8_t* o = out.Row8(y);
            size_t i = 0;
#if defined(TARN_RESAMPLE_AVX2)
            // RoundHalfAway takes no NaN, and a NaN t would make each mixed value one.
            if (!std::isnan(t) && WidePaths::Avx2()) i = MixByThirtyTwo(s, b, t, rowBytes, o);
#endif
            for (; i < rowBytes; ++i) o[i] = mix(s[i], b[i]);
        }
    });
}

}  // namespace Engine::PixelResample
