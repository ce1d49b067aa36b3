/*
 * Mixes a frame with a history picture, or blurs it toward a focus point, on the CPU, and
 * registers both effects under shader names. The registered lambdas read their settings from the
 * material and call LongExposureBlend or ZoomBlur; when settings or picture shapes rule an effect
 * out, these fall back to CopyResampled. RGBA8 pictures take integer paths that pack two channels
 * into each 32-bit word and fill rows in bands, while other layouts go through float Color values.
 * ZoomBlur hands most of a row to ZoomRowByEight where it can, so the scalar and wide loops must
 * keep the same arithmetic.
 */
#include "engine/render/PostEffectShaders.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RowBands.h"
#include "engine/render/Shader.h"
#include "engine/render/WidePaths.h"

namespace Engine::PostEffectShaders {

namespace {

// A copy of `source` resampled to the size of `dest` (point sampling), into `dest`.
void CopyResampled(const Texture& source, Texture& dest) {
    const PixelBuffer& from = source.pixelBuffer();
    PixelBuffer& to = dest.pixelBuffer();
    if (&from == &to) return;
    // Equal layouts mean that testing `from` for 8-bit pixels covers `to` as well, and whole rows
    // can be copied as bytes.
    if (from.width() == to.width() && from.height() == to.height() && from.layout() == to.layout() &&
        from.is8Bit()) {
        for (int y = 0; y < to.height(); ++y)
            std::memcpy(to.Row8(y), from.Row8(y), static_cast<size_t>(to.width()) * to.channels());
        return;
    }
    // Each target pixel takes one source pixel by integer scaling: from 8 columns to 4, x = 3
    // reads column 3 * 8 / 4 = 6. Going through Color lets the two layouts differ.
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            to.Set(x, y,
                   from.Get(std::min(from.width() - 1, x * from.width() / std::max(1, to.width())),
                            std::min(from.height() - 1, y * from.height() / std::max(1, to.height()))));
}

// Layout counts as well as size, since the integer paths walk both pictures with one pixel format.
bool SameShape(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() && a.layout() == b.layout();
}

// A channel's sum times the samples' reciprocal (out of 65536), rounded.
__attribute__((target("avx2"))) inline __m256i MeanOf(__m256i sums, __m256i inv, __m256i half) {
    // A lane sum is at most 255 * samples and inv at most 65536 / samples, so the product stays
    // within 255 * 65536 and the result within a byte. The caller can shift it into place without
    // masking.
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sums, inv), half), 16);
}

// The zoom blur's inside row, eight pixels a step: each lane does what the plain loop does for
// its pixel (the same float steps to fixed point, the same 16-bit lane sums and rounding), its
// samples gathered from the rows found for the row. Returns the pixels done.
__attribute__((target("avx2"))) int ZoomRowByEight(const uint32_t* const* sampleRows, int samples, int w,
                                                   float fx, float step, uint32_t inv, uint32_t* o) {
    constexpr float kFix = 65536.0f;
    const __m256 lane = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vfx = _mm256_set1_ps(fx), vstep = _mm256_set1_ps(step), fix = _mm256_set1_ps(kFix);
    const __m256i mask = _mm256_set1_epi32(0x00FF00FF), low = _mm256_set1_epi32(0xFFFF);
    const __m256i vinv = _mm256_set1_epi32(static_cast<int>(inv)), half = _mm256_set1_epi32(32768);
    int x = 0;
    // Only whole groups of eight are done. The caller finishes the row from the returned x: a
    // width of 1923 leaves 3 pixels to the plain loop.
    for (; x + 8 <= w; x += 8) {
        // x + 0.5 exactly as the float the plain loop makes of it.
        const __m256 px =
            _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), lane), _mm256_set1_ps(0.5f));
        // Keeps the plain loop's order, (fx - px) * step * kFix, because regrouped float products
        // can round differently and move a sample to another pixel. The conversion truncates as
        // static_cast does.
        const __m256i dx =
            _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(vfx, px), vstep), fix));
        __m256i sx = _mm256_cvttps_epi32(_mm256_mul_ps(px, fix));
        __m256i even = _mm256_setzero_si256(), odd = _mm256_setzero_si256();
        for (int i = 0; i < samples; ++i, sx = _mm256_add_epi32(sx, dx)) {
            // The gather checks no bounds: sx >> 16 must be a column of the picture, so ZoomBlur
            // calls this only when `inside` holds.
            const __m256i p = _mm256_i32gather_epi32(reinterpret_cast<const int*>(sampleRows[i]),
                                                     _mm256_srai_epi32(sx, 16), 4);
            even = _mm256_add_epi32(even, _mm256_and_si256(p, mask));
            odd = _mm256_add_epi32(odd, _mm256_and_si256(_mm256_srli_epi32(p, 8), mask));
        }
        const __m256i c0 = MeanOf(_mm256_and_si256(even, low), vinv, half);
        const __m256i c2 = MeanOf(_mm256_srli_epi32(even, 16), vinv, half);
        const __m256i c1 = MeanOf(_mm256_and_si256(odd, low), vinv, half);
        const __m256i c3 = MeanOf(_mm256_srli_epi32(odd, 16), vinv, half);
        const __m256i pixel =
            _mm256_or_si256(_mm256_or_si256(c0, _mm256_slli_epi32(c1, 8)),
                            _mm256_or_si256(_mm256_slli_epi32(c2, 16), _mm256_slli_epi32(c3, 24)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + x), pixel);
    }
    return x;
}

}  // namespace

void LongExposureBlend(const Texture& source, const Texture* history, float strength, Texture& dest) {
    const PixelBuffer& src = source.pixelBuffer();
    PixelBuffer& out = dest.pixelBuffer();
    // Clamped first so that w1 below stays within 0 to 256 and the unsigned 256 - w1 cannot wrap
    // around.
    strength = std::clamp(strength, 0.0f, 1.0f);
    // The history's layout is not compared: one that differs only in layout still blends, through
    // the float loop at the end.
    if (!history || history->width() != src.width() || history->height() != src.height() ||
        !SameShape(src, out)) {
        CopyResampled(source, dest);
        return;
    }
    const PixelBuffer& prev = history->pixelBuffer();
    if (src.layout() == PixelLayout::RGBA8 && prev.layout() == PixelLayout::RGBA8) {
        // Fixed point, weights out of 256, two channels per 16-bit lane pair.
        const uint32_t w1 = static_cast<uint32_t>(std::lround(strength * 256.0f)), w0 = 256 - w1;
        constexpr uint32_t kMask = 0x00FF00FFu, kHalf = 0x00800080u;
        // Each pixel reads its own place in both pictures: rows fill in bands.
        RowBands::Run(src.height(), [&](int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y) {
                const uint32_t* a = reinterpret_cast<const uint32_t*>(src.Row8(y));
                const uint32_t* b = reinterpret_cast<const uint32_t*>(prev.Row8(y));
                uint32_t* o = reinterpret_cast<uint32_t*>(out.Row8(y));
                for (int x = 0; x < src.width(); ++x) {
                    // A 16-bit lane peaks at 255 * 256 + 128 = 65408, so no carry reaches the
                    // neighbouring channel. The final mask drops the bits that the shift brings
                    // down from the upper lane.
                    const uint32_t even = (((a[x] & kMask) * w0 + (b[x] & kMask) * w1 + kHalf) >> 8) & kMask;
                    const uint32_t odd =
                        ((((a[x] >> 8) & kMask) * w0 + ((b[x] >> 8) & kMask) * w1 + kHalf) >> 8) & kMask;
                    o[x] = even | (odd << 8);
                }
            }
        });
        return;
    }
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            out.Set(x, y, Color::LerpUnclamped(src.Get(x, y), prev.Get(x, y), strength));
}

void ZoomBlur(const Texture& source, float power, int detail, Vector2 focusFromCentre, int referenceWidth,
              Texture& dest) {
    const PixelBuffer& src0 = source.pixelBuffer();
    PixelBuffer& out = dest.pixelBuffer();
    // Sample 0 is the pixel itself, so fewer than two samples could not blur anything.
    if (power <= 0 || detail < 2 || !SameShape(src0, out)) {
        CopyResampled(source, dest);
        return;
    }
    // Reading and writing one texture: blur from a snapshot.
    PixelBuffer snapshot;
    const PixelBuffer* srcp = &src0;
    // Blurred in place, pixels already written would be picked up as samples by later ones.
    if (&src0 == &out) {
        snapshot = src0;
        srcp = &snapshot;
    }
    const PixelBuffer& src = *srcp;
    const int w = src.width(), h = src.height();
    // The fraction of the way to the focus that the samples spread over. Power 10 on a picture 960
    // wide with a reference of 1920 gives 10 * 0.01 * 0.5 = 0.05; a reference of zero or less
    // applies no width scaling.
    const float reach = power * 0.01f * (referenceWidth > 0 ? static_cast<float>(w) / referenceWidth : 1.0f);
    const float fx = static_cast<float>(w) * 0.5f + focusFromCentre.x;
    const float fy = static_cast<float>(h) * 0.5f + focusFromCentre.y;
    // With reach 0.1 and detail 10 the step is 0.01, so a pixel 500 pixels from the focus takes
    // samples 5 pixels apart.
    const float step = reach / static_cast<float>(detail);
    const int maxX = w - 1, maxY = h - 1;

    if (src.layout() == PixelLayout::RGBA8) {
        // Samples index the picture as one block from here, which needs rows of exactly w pixels
        // with no padding between them.
        const uint32_t* base = reinterpret_cast<const uint32_t*>(src.Row8(0));
        // Samples lie between the pixel and reach × (detail - 1) / detail of the way to the focus:
        // with the focus inside the picture and no overshoot they stay inside, unclamped.
        const bool inside = fx >= 0 && fy >= 0 && fx <= static_cast<float>(w) &&
                            fy <= static_cast<float>(h) &&
                            reach * static_cast<float>(detail - 1) / static_cast<float>(detail) <= 1.0f;
        // Channel sums in 16-bit lanes (even and odd bytes): up to 255 × 256 samples fit.
        const int samples = std::min(detail, 256);
        // A fixed-point reciprocal replaces four divisions per pixel. With 4 samples inv is 16384,
        // and a channel sum of 102 gives (102 * 16384 + 32768) >> 16 = 26.
        const uint32_t inv = static_cast<uint32_t>(65536 / samples);
        constexpr float kFix = 65536.0f;
        // Rows fill in bands: every pixel reads the snapshot and writes itself only.
        RowBands::Run(h, [&](int firstRow, int endRow) {
            for (int y = firstRow; y < endRow; ++y) {
                const float py = static_cast<float>(y) + 0.5f;
                // Positions are 16.16 fixed point in an int32, which holds coordinates below
                // 32768; the upper half, taken with >> 16, is the pixel index.
                const int32_t sy0 = static_cast<int32_t>(py * kFix);
                const int32_t dy = static_cast<int32_t>((fy - py) * step * kFix);
                uint32_t* o = reinterpret_cast<uint32_t*>(out.Row8(y));
                // A row's samples step toward the focus by one amount whatever the column: sample
                // i of every pixel of the row reads one source row, found once.
                const uint32_t* sampleRows[256];
                if (inside) {
                    int32_t sy = sy0;
                    for (int i = 0; i < samples; ++i, sy += dy)
                        sampleRows[i] = base + static_cast<size_t>(sy >> 16) * static_cast<size_t>(w);
                }
                const int done =
                    inside && WidePaths::Avx2() ? ZoomRowByEight(sampleRows, samples, w, fx, step, inv, o) : 0;
                for (int x = done; x < w; ++x) {
                    const float px = static_cast<float>(x) + 0.5f;
                    const int32_t dx = static_cast<int32_t>((fx - px) * step * kFix);
                    int32_t sx = static_cast<int32_t>(px * kFix), sy = sy0;
                    uint32_t even = 0, odd = 0;
                    if (inside) {
                        for (int i = 0; i < samples; ++i, sx += dx) {
                            const uint32_t p = sampleRows[i][static_cast<size_t>(sx >> 16)];
                            even += p & 0x00FF00FFu;
                            odd += (p >> 8) & 0x00FF00FFu;
                        }
                    } else {
                        for (int i = 0; i < samples; ++i, sx += dx, sy += dy) {
                            // The shift rounds down, so a position just left of the picture gives
                            // -1 and clamps to column 0: samples beyond an edge repeat the edge
                            // pixel.
                            const int ix = std::clamp(sx >> 16, 0, maxX), iy = std::clamp(sy >> 16, 0, maxY);
                            const uint32_t p = base[static_cast<size_t>(iy) * w + static_cast<size_t>(ix)];
                            even += p & 0x00FF00FFu;
                            odd += (p >> 8) & 0x00FF00FFu;
                        }
                    }
                    const uint32_t c0 = ((even & 0xFFFFu) * inv + 32768) >> 16;
                    const uint32_t c2 = ((even >> 16) * inv + 32768) >> 16;
                    const uint32_t c1 = ((odd & 0xFFFFu) * inv + 32768) >> 16;
                    const uint32_t c3 = ((odd >> 16) * inv + 32768) >> 16;
                    o[x] = c0 | (c1 << 8) | (c2 << 16) | (c3 << 24);
                }
            }
        });
        return;
    }
    // Sums are kept in Color here, with no 16-bit lanes to overflow, so all `detail` samples are
    // taken without the cap of 256.
    for (int y = 0; y < h; ++y) {
        const float py = static_cast<float>(y) + 0.5f, dy = (fy - py) * step;
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f, dx = (fx - px) * step;
            Color sum(0, 0, 0, 0);
            for (int i = 0; i < detail; ++i) {
                const int ix = std::clamp(static_cast<int>(px + dx * i), 0, maxX);
                const int iy = std::clamp(static_cast<int>(py + dy * i), 0, maxY);
                sum = sum + src.Get(ix, iy);
            }
            out.Set(x, y, sum * (1.0f / static_cast<float>(detail)));
        }
    }
}

void RegisterBuiltIns() {
    // The ids are looked up once and kept in statics, which the lambdas can use without capturing
    // and which outlive this call.
    static const int prevTex = Shader::PropertyToID("_PrevTex");
    static const int strength = Shader::PropertyToID("_ExposureStrength");
    static const int focusPower = Shader::PropertyToID("_FocusPower");
    static const int focusDetail = Shader::PropertyToID("_FocusDetail");
    static const int focusPosition = Shader::PropertyToID("_FocusScreenPosition");
    static const int referenceX = Shader::PropertyToID("_ReferenceResolutionX");
    Shader::Register("PostEffect/ClearTexture", [](const Material& m, const Texture& source, Texture& dest) {
        // The local shared_ptr keeps the history texture alive for the whole blend, which sees
        // only a raw pointer.
        std::shared_ptr<Texture> history = m.GetTexture(prevTex);
        LongExposureBlend(source, history.get(), m.GetFloat(strength), dest);
    });
    Shader::Register("PostEffect/ZoomBlur", [](const Material& m, const Texture& source, Texture& dest) {
        Vector4 focus = m.GetVector(focusPosition);
        ZoomBlur(source, m.GetFloat(focusPower), m.GetInt(focusDetail), Vector2(focus.x, focus.y),
                 m.GetInt(referenceX), dest);
    });
}

}  // namespace Engine::PostEffectShaders
