#include "engine/render/TranslucentImageSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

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
    Blur(m_scratch->pixelBuffer(), area, downsample, iteration, m_copy->pixelBuffer());
    m_copy->MarkUpdated();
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
    area = area.Intersect({0, 0, src.width(), src.height()});
    const int f = 1 << std::clamp(downsample, 0, kMaxDownsample);
    const int w = std::max(1, (area.width + f - 1) / f), h = std::max(1, (area.height + f - 1) / f);
    // Channels as floats, row-major from the bottom. Each stage reads the one before only, so its
    // rows fill in bands.
    std::vector<float> a(static_cast<size_t>(w) * h * 4, 0.0f), b;
    // 8-bit RGBA sources read their bytes straight, as the floats Color(Color32) makes of them.
#if !defined(__SSE2__)
    static const std::vector<float> kByteFloats = [] {
        std::vector<float> v(256);
        for (int i = 0; i < 256; ++i) v[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return v;
    }();
#endif
    const bool bytes = src.layout() == PixelLayout::RGBA8;
    RowBands::Run(h, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            for (int x = 0; x < w; ++x) {
                float sum[4] = {0, 0, 0, 0};
                int n = 0;
                const int sx0 = area.x + x * f, sx1 = std::min(area.x + (x + 1) * f, area.xMax());
                for (int sy = area.y + y * f; sy < std::min(area.y + (y + 1) * f, area.yMax()); ++sy) {
                    if (bytes) {
                        const uint8_t* px = src.Row8(sy) + static_cast<size_t>(sx0) * 4;
#if defined(__SSE2__)
                        // The four channels side by side: each channel's sum takes the same
                        // additions in the same order.
                        __m128 acc = _mm_loadu_ps(sum);
                        const __m128i zero = _mm_setzero_si128();
                        const __m128 scale = _mm_set1_ps(255.0f);
                        for (int sx = sx0; sx < sx1; ++sx, px += 4) {
                            int word;
                            std::memcpy(&word, px, 4);
                            const __m128i wide =
                                _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
                            acc = _mm_add_ps(acc, _mm_div_ps(_mm_cvtepi32_ps(wide), scale));
                            ++n;
                        }
                        _mm_storeu_ps(sum, acc);
#else
                        for (int sx = sx0; sx < sx1; ++sx, px += 4) {
                            sum[0] += kByteFloats[px[0]], sum[1] += kByteFloats[px[1]];
                            sum[2] += kByteFloats[px[2]], sum[3] += kByteFloats[px[3]];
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
                float* p = &a[(static_cast<size_t>(y) * w + x) * 4];
                for (int k = 0; k < 4; ++k) p[k] = n ? sum[k] / static_cast<float>(n) : 0.0f;
            }
    });
    for (int pass = 0; pass < iterations; ++pass) {
        b.assign(a.size(), 0.0f);
        RowBands::Run(h, [&](int first, int end) {
            for (int y = first; y < end; ++y)
                for (int x = 0; x < w; ++x) {
                    float* p = &b[(static_cast<size_t>(y) * w + x) * 4];
                    if (x > 0 && x < w - 1 && y > 0 && y < h - 1) {
                        // Inside the edges: the same nine reads in the same order, unclamped.
                        for (int dy = -1; dy <= 1; ++dy) {
                            const float* q = &a[(static_cast<size_t>(y + dy) * w + (x - 1)) * 4];
                            for (int k = 0; k < 12; ++k) p[k & 3] += q[k];
                        }
                        for (int k = 0; k < 4; ++k) p[k] /= 9.0f;
                        continue;
                    }
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                            const float* q = &a[(static_cast<size_t>(sy) * w + sx) * 4];
                            for (int k = 0; k < 4; ++k) p[k] += q[k];
                        }
                    for (int k = 0; k < 4; ++k) p[k] /= 9.0f;
                }
        });
        a.swap(b);
    }
    out.Reset(w, h, PixelLayout::RGBA8);
    RowBands::Run(h, [&](int first, int end) {
        for (int y = first; y < end; ++y)
            for (int x = 0; x < w; ++x) {
                const float* p = &a[(static_cast<size_t>(y) * w + x) * 4];
                out.Set(x, y, Color(p[0], p[1], p[2], p[3]));
            }
    });
}

}  // namespace Engine
