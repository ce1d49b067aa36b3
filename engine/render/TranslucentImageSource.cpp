#include "engine/render/TranslucentImageSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TARN_BLUR_AVX2 1
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WidePaths.h"

namespace Engine {

namespace {
const RegisterComponent<TranslucentImageSource> kTranslucentImageSourceComponent;

int s_making = 0;

struct MakingCopy {
    MakingCopy() { ++s_making; }
    ~MakingCopy() { --s_making; }
    MakingCopy(const MakingCopy&) = delete;
    MakingCopy& operator=(const MakingCopy&) = delete;
};

PixelRect ViewportIn(const Camera& camera, int width, int height) {
    Rect pr = camera.pixelRect();
    int x0 = static_cast<int>(std::lround(pr.x)), y0 = static_cast<int>(std::lround(pr.y));
    int x1 = static_cast<int>(std::lround(pr.x + pr.width)),
        y1 = static_cast<int>(std::lround(pr.y + pr.height));
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, width, height});
}


#if !defined(__SSE2__)
// The floats Color(Color32) makes of each byte.
const std::vector<float>& ByteFloats() {
    static const std::vector<float> v = [] {
        std::vector<float> t(256);
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return v;
}
#endif

// Output pixel (x, y) of the downsample: the mean of its block of the area (what of it lies
// inside). 8-bit RGBA sources read their bytes straight, as the floats Color(Color32) makes.
void DownsamplePixel(const PixelBuffer& src, PixelRect area, int f, bool bytes, int x, int y, float* p) {
    float sum[4] = {0, 0, 0, 0};
    int n = 0;
    const int sx0 = area.x + x * f, sx1 = std::min(area.x + (x + 1) * f, area.xMax());
    const int sy0 = area.y + y * f, sy1 = std::min(area.y + (y + 1) * f, area.yMax());
    for (int sy = sy0; sy < sy1; ++sy) {
        if (bytes) {
            const uint8_t* px = src.Row8(sy) + static_cast<size_t>(sx0) * 4;
#if defined(__SSE2__)
            __m128 acc = _mm_loadu_ps(sum);
            const __m128i zero = _mm_setzero_si128();
            const __m128 scale = _mm_set1_ps(255.0f);
            for (int sx = sx0; sx < sx1; ++sx, px += 4) {
                int word;
                std::memcpy(&word, px, 4);
                const __m128i four =
                    _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
                acc = _mm_add_ps(acc, _mm_div_ps(_mm_cvtepi32_ps(four), scale));
                ++n;
            }
            _mm_storeu_ps(sum, acc);
#else
            const std::vector<float>& k = ByteFloats();
            for (int sx = sx0; sx < sx1; ++sx, px += 4) {
                sum[0] += k[px[0]], sum[1] += k[px[1]], sum[2] += k[px[2]], sum[3] += k[px[3]];
                ++n;
            }
#endif
            continue;
        }
        for (int sx = sx0; sx < sx1; ++sx) {
            Color c = src.Get(sx, sy);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
            ++n;
        }
    }
    for (int k = 0; k < 4; ++k) p[k] = n ? sum[k] / static_cast<float>(n) : 0.0f;
}

// A box pixel anywhere, its reads clamped to the plane.
void BoxPixel(const float* a, int w, int h, int x, int y, float* p) {
    float sum[4] = {0, 0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
            const float* q = a + (static_cast<size_t>(sy) * w + sx) * 4;
            for (int k = 0; k < 4; ++k) sum[k] += q[k];
        }
    for (int k = 0; k < 4; ++k) p[k] = sum[k] / 9.0f;
}

// A box pixel inside the edges, from the rows below, at and above it.
void BoxInside(const float* up, const float* mid, const float* down, int x, float* p) {
#if defined(__SSE2__)
    const size_t i = static_cast<size_t>(x - 1) * 4;
    __m128 s = _mm_setzero_ps();
    for (const float* r : {up, mid, down}) {
        s = _mm_add_ps(s, _mm_loadu_ps(r + i));
        s = _mm_add_ps(s, _mm_loadu_ps(r + i + 4));
        s = _mm_add_ps(s, _mm_loadu_ps(r + i + 8));
    }
    _mm_storeu_ps(p, _mm_div_ps(s, _mm_set1_ps(9.0f)));
#else
    float sum[4] = {0, 0, 0, 0};
    for (const float* r : {up, mid, down})
        for (int k = 0; k < 12; ++k) sum[k & 3] += r[static_cast<size_t>(x - 1) * 4 + k];
    for (int k = 0; k < 4; ++k) p[k] = sum[k] / 9.0f;
#endif
}

#if defined(TARN_BLUR_AVX2)
// Pixels x .. x + 1 of a row from two RGBA words, as byte / 255 floats.
__attribute__((target("avx2"))) inline __m256 TwoPixelFloats(const uint8_t* p, const uint8_t* q) {
    uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, q, 4);
    const __m256i ints =
        _mm256_cvtepu8_epi32(_mm_set_epi32(0, 0, static_cast<int>(hi), static_cast<int>(lo)));
    return _mm256_div_ps(_mm256_cvtepi32_ps(ints), _mm256_set1_ps(255.0f));
}

// Output pixels of row y with whole blocks of an 8-bit RGBA area, two at a time (one in each
// half of the register); returns the first column left.
__attribute__((target("avx2"))) int DownsampleRowByTwo(const PixelBuffer& src, PixelRect area, int f, int y,
                                                       int whole, float* row) {
    const __m256 n = _mm256_set1_ps(static_cast<float>(f * f)), scale = _mm256_set1_ps(255.0f);
    const size_t step = static_cast<size_t>(f) * 4, stride = static_cast<size_t>(src.width()) * 4;
    const uint8_t* base = src.Row8(area.y + y * f) + static_cast<size_t>(area.x) * 4;
    int x = 0;
    if (f == 2) {
        // Four pixels of a row at a time: the halves of (0 1) and (2 3) regrouped as (0 2), (1 3).
        for (; x + 2 <= whole; x += 2) {
            __m256 acc = _mm256_setzero_ps();
            for (int r = 0; r < 2; ++r) {
                const __m128i four = _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(base + r * stride + static_cast<size_t>(x) * 8));
                const __m256 a = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(four)), scale);
                const __m256 b =
                    _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(four, 8))), scale);
                acc = _mm256_add_ps(acc, _mm256_permute2f128_ps(a, b, 0x20));
                acc = _mm256_add_ps(acc, _mm256_permute2f128_ps(a, b, 0x31));
            }
            _mm256_storeu_ps(row + static_cast<size_t>(x) * 4, _mm256_div_ps(acc, n));
        }
        return x;
    }
    for (; x + 2 <= whole; x += 2) {
        __m256 acc = _mm256_setzero_ps();
        for (int r = 0; r < f; ++r) {
            const uint8_t* px = base + r * stride + static_cast<size_t>(x) * step;
            for (int j = 0; j < f; ++j, px += 4) acc = _mm256_add_ps(acc, TwoPixelFloats(px, px + step));
        }
        _mm256_storeu_ps(row + static_cast<size_t>(x) * 4, _mm256_div_ps(acc, n));
    }
    return x;
}

// Box pixels of an inner row from x = 1 up to `end`, two to a register and four to a step;
// returns the first column left.
__attribute__((target("avx2"))) int BoxRowByTwo(const float* up, const float* mid, const float* down, int end,
                                                float* row) {
    const __m256 nine = _mm256_set1_ps(9.0f);
    int x = 1;
    for (; x + 4 <= end; x += 4) {
        const size_t i = static_cast<size_t>(x - 1) * 4;
        __m256 s = _mm256_setzero_ps(), t = _mm256_setzero_ps();
        for (const float* r : {up, mid, down}) {
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i));
            t = _mm256_add_ps(t, _mm256_loadu_ps(r + i + 8));
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i + 4));
            t = _mm256_add_ps(t, _mm256_loadu_ps(r + i + 12));
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i + 8));
            t = _mm256_add_ps(t, _mm256_loadu_ps(r + i + 16));
        }
        _mm256_storeu_ps(row + static_cast<size_t>(x) * 4, _mm256_div_ps(s, nine));
        _mm256_storeu_ps(row + static_cast<size_t>(x) * 4 + 8, _mm256_div_ps(t, nine));
    }
    for (; x + 2 <= end; x += 2) {
        const size_t i = static_cast<size_t>(x - 1) * 4;
        __m256 s = _mm256_setzero_ps();
        for (const float* r : {up, mid, down}) {
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i));
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i + 4));
            s = _mm256_add_ps(s, _mm256_loadu_ps(r + i + 8));
        }
        _mm256_storeu_ps(row + static_cast<size_t>(x) * 4, _mm256_div_ps(s, nine));
    }
    return x;
}

// Two float pixels as ints, the way Color32(Color) converts: clamped to [0, 1] (NaN to 0), times
// 255, rounded half to even.
__attribute__((target("avx2"))) inline __m256i TwoPixelInts(const float* q) {
    __m256 c = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(q), _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    c = _mm256_round_ps(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)),
                        _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    return _mm256_cvtps_epi32(c);
}

// A row of float pixels as RGBA bytes, four at a time; returns the first pixel left.
__attribute__((target("avx2"))) int BytesRowByFour(const float* p, int w, uint8_t* out) {
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const float* q = p + static_cast<size_t>(x) * 4;
        // Words per lane: pixels 0 and 2 below, 1 and 3 above; the permute puts them in order.
        const __m256i words = _mm256_packus_epi32(TwoPixelInts(q), TwoPixelInts(q + 8));
        const __m256i packed = _mm256_packus_epi16(words, _mm256_setzero_si256());
        const __m256i ordered = _mm256_permutevar8x32_epi32(packed, order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<size_t>(x) * 4),
                         _mm256_castsi256_si128(ordered));
    }
    return x;
}
#endif
}  // namespace

void TranslucentImageSource::Reflect(TypeBuilder<TranslucentImageSource>& t) {
    t.Field("downsample", &TranslucentImageSource::downsample);
    t.Field("iteration", &TranslucentImageSource::iteration);
}

bool TranslucentImageSource::IsMakingCopy() {
    return s_making > 0;
}

Camera* TranslucentImageSource::SourceCamera() const {
    Camera* camera = GetComponent<Camera>();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

Rect TranslucentImageSource::ScreenRect() const {
    Camera* camera = SourceCamera();
    return camera ? camera->pixelRect() : Rect{};
}

bool TranslucentImageSource::HasScreen() const {
    if (m_copy && m_madeFrame == Time::frameCount()) return true;
    if (IsMakingCopy()) return m_copy != nullptr;
    Camera* camera = SourceCamera();
    return camera && !ViewportIn(*camera, camera->targetWidth(), camera->targetHeight()).empty();
}

const Texture2D* TranslucentImageSource::BlurredScreen() {
    if (m_copy && m_madeFrame == Time::frameCount()) return m_copy.get();
    if (IsMakingCopy()) return m_copy.get();  // asked from inside a copy's own pass
    Camera* camera = SourceCamera();
    if (!camera) return nullptr;
    const int w = camera->targetWidth(), h = camera->targetHeight();
    const PixelRect area = ViewportIn(*camera, w, h);
    if (area.empty()) return nullptr;
    if (!m_scratch || m_scratch->width() != w || m_scratch->height() != h)
        m_scratch = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    m_scratch->pixelBuffer().Fill(Color(0, 0, 0, 0));
    {
        MakingCopy making;
        SoftwareRenderer::RenderInto(*camera, *m_scratch, false);
    }
    if (!m_copy) {
        m_copy = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
        m_copy->wrapMode = TextureWrapMode::Clamp;  // images reaching past the camera read its edge
    }
    // A scene that rendered to the very bytes the copy was made of keeps its copy, unmarked, so
    // what caches the copy's texture stays valid too.
    const bool unchanged = !m_blurAfresh && m_blurredScene && m_blurredArea == area &&
                           m_blurredDownsample == downsample && m_blurredIteration == iteration &&
                           m_blurredScene->pixelBuffer().bytes() == m_scratch->pixelBuffer().bytes();
    if (!unchanged) {
        Blur(m_scratch->pixelBuffer(), area, downsample, iteration, m_copy->pixelBuffer(), m_buffers);
        m_copy->MarkUpdated();
        ++m_blursMade;
        m_blurAfresh = false;
        m_blurredArea = area;
        m_blurredDownsample = downsample;
        m_blurredIteration = iteration;
        std::swap(m_scratch, m_blurredScene);  // the next frame renders into the older one
    }
    m_madeFrame = Time::frameCount();
    ++m_copiesMade;
    return m_copy.get();
}

PixelBuffer TranslucentImageSource::ReadRect(PixelRect rect) {
    PixelBuffer out;
    const Texture2D* copy = BlurredScreen();
    if (!copy) return out;
    const PixelBuffer& src = copy->pixelBuffer();
    PixelRect r = rect.Intersect({0, 0, src.width(), src.height()});
    out.Reset(r.width, r.height, PixelLayout::RGBA8);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) out.Set32(x, y, src.Get32(r.x + x, r.y + y));
    return out;
}

void TranslucentImageSource::Blur(const PixelBuffer& src, PixelRect area, int downsample, int iterations,
                                  PixelBuffer& out) {
    BlurBuffers buffers;
    Blur(src, area, downsample, iterations, out, buffers);
}

// Every stage keeps the float operations of the plain per-pixel loops, in their order: a block's
// channel sums start at zero and take the block's pixels row by row, each as byte / 255, then
// divide by the count; a box pass sums its nine neighbours row by row from zero and divides by
// nine; the bytes come out clamped, scaled and rounded half to even. The vector paths lay
// channels side by side (and two pixels in one AVX register), so every channel's sum is the same
// float, and the frame the same bytes, whichever path ran.
void TranslucentImageSource::Blur(const PixelBuffer& src, PixelRect area, int downsample, int iterations,
                                  PixelBuffer& out, BlurBuffers& buffers) {
    area = area.Intersect({0, 0, src.width(), src.height()});
    const int f = 1 << std::clamp(downsample, 0, kMaxDownsample);
    const int w = std::max(1, (area.width + f - 1) / f), h = std::max(1, (area.height + f - 1) / f);
    // Channels as floats, row-major from the bottom. Each stage reads the one before only and
    // writes every pixel, so its rows fill in bands and the planes need no clearing.
    const size_t size = static_cast<size_t>(w) * h * 4;
    if (buffers.a.size() < size) buffers.a.resize(size);
    if (iterations > 0 && buffers.b.size() < size) buffers.b.resize(size);
    float* a = buffers.a.data();
    float* b = buffers.b.data();
    const bool bytes = src.layout() == PixelLayout::RGBA8;
    const bool wide = WidePaths::Avx2();
    // Output columns whose blocks lie whole in the area, and rows likewise.
    const int wholeX = area.width / f, wholeY = area.height / f;
    RowBands::Run(h, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float* row = a + static_cast<size_t>(y) * w * 4;
            int x = 0;
#if defined(TARN_BLUR_AVX2)
            if (bytes && wide && y < wholeY) x = DownsampleRowByTwo(src, area, f, y, wholeX, row);
#endif
            for (; x < w; ++x) DownsamplePixel(src, area, f, bytes, x, y, row + static_cast<size_t>(x) * 4);
        }
    });
    for (int pass = 0; pass < iterations; ++pass) {
        RowBands::Run(h, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                float* row = b + static_cast<size_t>(y) * w * 4;
                if (y == 0 || y == h - 1 || w < 3) {
                    for (int x = 0; x < w; ++x) BoxPixel(a, w, h, x, y, row + static_cast<size_t>(x) * 4);
                    continue;
                }
                const float* up = a + static_cast<size_t>(y - 1) * w * 4;
                const float* mid = up + static_cast<size_t>(w) * 4;
                const float* down = mid + static_cast<size_t>(w) * 4;
                BoxPixel(a, w, h, 0, y, row);
                int x = 1;
#if defined(TARN_BLUR_AVX2)
                if (wide) x = BoxRowByTwo(up, mid, down, w - 1, row);
#endif
                for (; x < w - 1; ++x) BoxInside(up, mid, down, x, row + static_cast<size_t>(x) * 4);
                BoxPixel(a, w, h, w - 1, y, row + static_cast<size_t>(w - 1) * 4);
            }
        });
        std::swap(a, b);
    }
    if (out.width() != w || out.height() != h || out.layout() != PixelLayout::RGBA8)
        out.Reset(w, h, PixelLayout::RGBA8);
    RowBands::Run(h, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const float* p = a + static_cast<size_t>(y) * w * 4;
            uint8_t* o = out.Row8(y);
            int x = 0;
#if defined(TARN_BLUR_AVX2)
            if (wide) x = BytesRowByFour(p, w, o);
#endif
            for (; x < w; ++x) {
                const float* c = p + static_cast<size_t>(x) * 4;
                const Color32 v = Color(c[0], c[1], c[2], c[3]);
                o[x * 4] = v.r, o[x * 4 + 1] = v.g, o[x * 4 + 2] = v.b, o[x * 4 + 3] = v.a;
            }
        }
    });
}

}  // namespace Engine
