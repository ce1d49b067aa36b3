#include "engine/render/PostEffectShaders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Engine::PostEffectShaders {

namespace {

// A copy of `source` resampled to the size of `dest` (point sampling), into `dest`.
void CopyResampled(const Texture& source, Texture& dest) {
    const PixelBuffer& from = source.pixelBuffer();
    PixelBuffer& to = dest.pixelBuffer();
    if (&from == &to) return;
    if (from.width() == to.width() && from.height() == to.height() && from.layout() == to.layout() &&
        from.is8Bit()) {
        for (int y = 0; y < to.height(); ++y)
            std::memcpy(to.Row8(y), from.Row8(y), static_cast<size_t>(to.width()) * to.channels());
        return;
    }
    for (int y = 0; y < to.height(); ++y)
        for (int x = 0; x < to.width(); ++x)
            to.Set(x, y,
                   from.Get(std::min(from.width() - 1, x * from.width() / std::max(1, to.width())),
                            std::min(from.height() - 1, y * from.height() / std::max(1, to.height()))));
}

bool SameShape(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() && a.layout() == b.layout();
}

}  // namespace

void LongExposureBlend(const Texture& source, const Texture* history, float strength, Texture& dest) {
    const PixelBuffer& src = source.pixelBuffer();
    PixelBuffer& out = dest.pixelBuffer();
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (!history || history->width() != src.width() || history->height() != src.height() ||
        !SameShape(src, out)) {
        CopyResampled(source, dest);
        return;
    }
    const PixelBuffer& prev = history->pixelBuffer();
    if (src.layout() == PixelLayout::RGBA8 && prev.layout() == PixelLayout::RGBA8) {
        // Fixed point: weights out of 256.
        const int w1 = static_cast<int>(std::lround(strength * 256.0f)), w0 = 256 - w1;
        const size_t n = static_cast<size_t>(src.width()) * 4;
        for (int y = 0; y < src.height(); ++y) {
            const uint8_t* a = src.Row8(y);
            const uint8_t* b = prev.Row8(y);
            uint8_t* o = out.Row8(y);
            for (size_t i = 0; i < n; ++i) o[i] = static_cast<uint8_t>((a[i] * w0 + b[i] * w1 + 128) >> 8);
        }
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
    if (power <= 0 || detail < 2 || !SameShape(src0, out)) {
        CopyResampled(source, dest);
        return;
    }
    // Reading and writing one texture: blur from a snapshot.
    PixelBuffer snapshot;
    const PixelBuffer* srcp = &src0;
    if (&src0 == &out) {
        snapshot = src0;
        srcp = &snapshot;
    }
    const PixelBuffer& src = *srcp;
    const int w = src.width(), h = src.height();
    const float reach = power * 0.01f * (referenceWidth > 0 ? static_cast<float>(w) / referenceWidth : 1.0f);
    const float fx = static_cast<float>(w) * 0.5f + focusFromCentre.x;
    const float fy = static_cast<float>(h) * 0.5f + focusFromCentre.y;
    const float step = reach / static_cast<float>(detail);
    const int maxX = w - 1, maxY = h - 1;

    if (src.layout() == PixelLayout::RGBA8) {
        const uint8_t* base = src.Row8(0);
        const size_t stride = static_cast<size_t>(w) * 4;
        // Sum of `detail` samples scaled to a divide by 2^16.
        const uint32_t inv = static_cast<uint32_t>(65536 / detail);
        for (int y = 0; y < h; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const float dy = (fy - py) * step;
            uint8_t* o = out.Row8(y);
            for (int x = 0; x < w; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float dx = (fx - px) * step;
                uint32_t r = 0, g = 0, b = 0, a = 0;
                float sx = px, sy = py;
                for (int i = 0; i < detail; ++i, sx += dx, sy += dy) {
                    const int ix = std::clamp(static_cast<int>(sx), 0, maxX);
                    const int iy = std::clamp(static_cast<int>(sy), 0, maxY);
                    const uint8_t* p = base + static_cast<size_t>(iy) * stride + static_cast<size_t>(ix) * 4;
                    r += p[0];
                    g += p[1];
                    b += p[2];
                    a += p[3];
                }
                o[x * 4 + 0] = static_cast<uint8_t>((r * inv + 32768) >> 16);
                o[x * 4 + 1] = static_cast<uint8_t>((g * inv + 32768) >> 16);
                o[x * 4 + 2] = static_cast<uint8_t>((b * inv + 32768) >> 16);
                o[x * 4 + 3] = static_cast<uint8_t>((a * inv + 32768) >> 16);
            }
        }
        return;
    }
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
    static const int prevTex = Shader::PropertyToID("_PrevTex");
    static const int strength = Shader::PropertyToID("_ExposureStrength");
    static const int focusPower = Shader::PropertyToID("_FocusPower");
    static const int focusDetail = Shader::PropertyToID("_FocusDetail");
    static const int focusPosition = Shader::PropertyToID("_FocusScreenPosition");
    static const int referenceX = Shader::PropertyToID("_ReferenceResolutionX");
    Shader::Register("PostEffect/ClearTexture", [](const Material& m, const Texture& source, Texture& dest) {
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
