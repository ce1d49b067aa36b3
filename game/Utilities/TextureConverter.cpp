/*
 * Brings render texture pixels into ordinary textures. The whole-texture form builds a full-size
 * rectangle and calls the rectangle form, which picks the device copy or the CPU read-back from
 * what the device supports. Both routes first try a plain row copy when no reference texture is
 * given, and go through the active render texture only if that declines. CreateChoppedTex renders
 * into a temporary target and feeds it into the same path. Scope objects undo the changes to
 * shared state, so their declaration order matters.
 */
#include "game/Utilities/TextureConverter.h"

#include <cstring>

#include "engine/render/Graphics.h"
#include "engine/render/SystemInfo.h"

namespace Tarn::TextureConverter {

using namespace Engine;

namespace {

// Puts the active render texture back when the scope ends.
class ActiveScope {
public:
    // Only remembers the current target; the caller switches to another one afterwards. The shared
    // pointer keeps the remembered target alive until it is restored.
    ActiveScope() : m_previous(RenderTexture::active()) {}
    ~ActiveScope() { RenderTexture::SetActive(m_previous); }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

private:
    std::shared_ptr<RenderTexture> m_previous;
};

// A temporary target that goes back to the pool when the scope ends.
class TemporaryScope {
public:
    TemporaryScope(int w, int h, int depth, RenderTextureFormat format)
        : m_rt(RenderTexture::GetTemporary(w, h, depth, format)) {}
    ~TemporaryScope() { RenderTexture::ReleaseTemporary(m_rt); }
    // A copy would release the same target to the pool a second time.
    TemporaryScope(const TemporaryScope&) = delete;
    TemporaryScope& operator=(const TemporaryScope&) = delete;
    const std::shared_ptr<RenderTexture>& get() const { return m_rt; }

private:
    std::shared_ptr<RenderTexture> m_rt;
};

// Whole-pixel form of a rectangle. The casts cut towards zero, so 10.9 becomes 10 and -0.5 becomes
// 0; position and size are cut separately.
struct PixelRectOf {
    int x, y, w, h;
    explicit PixelRectOf(Rect r)
        : x(static_cast<int>(r.x)),
          y(static_cast<int>(r.y)),
          w(static_cast<int>(r.width)),
          h(static_cast<int>(r.height)) {}
};

// A new texture of a rectangle inside an 8-bit RGBA source holds its bytes as they are, whichever
// way it is read back: its rows are copied once, straight from the source.
std::shared_ptr<Texture2D> CopyRowsOf(const RenderTexture& src, const PixelRectOf& r, FilterMode filterMode) {
    const PixelBuffer& from = src.pixelBuffer();
    // Null here is not an error: it tells the caller to take its general route. In a source 150
    // wide, x 100 with width 50 just fits, while width 51 is declined.
    if (from.layout() != PixelLayout::RGBA8 || r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 ||
        r.x + r.w > from.width() || r.y + r.h > from.height())
        return nullptr;
    auto dest = std::make_shared<Texture2D>(r.w, r.h, TextureFormat::RGBA32);
    dest->filterMode = filterMode;
    PixelBuffer& to = dest->pixelBuffer();
    // Rows are copied singly because a source row may be wider than the rectangle. At 4 bytes a
    // pixel, x 10 and width 5 skip 40 bytes and copy 20.
    for (int y = 0; y < r.h; ++y)
        std::memcpy(to.Row8(y), from.Row8(r.y + y) + static_cast<size_t>(r.x) * 4,
                    static_cast<size_t>(r.w) * 4);
    dest->Apply();
    return dest;
}

std::shared_ptr<Texture2D> RenderTex2Tex2D_CopyAPI(const std::shared_ptr<RenderTexture>& srcRt, Rect chopRect,
                                                   std::shared_ptr<Texture2D> referenceTexture,
                                                   FilterMode filterMode) {
    const PixelRectOf r(chopRect);
    // The row copy creates its own texture, so it is tried only when the caller has not supplied
    // one to fill.
    if (!referenceTexture)
        if (std::shared_ptr<Texture2D> dest = CopyRowsOf(*srcRt, r, filterMode)) return dest;
    std::shared_ptr<Texture2D> dest = referenceTexture
                                          ? std::move(referenceTexture)
                                          : std::make_shared<Texture2D>(r.w, r.h, TextureFormat::RGBA32);
    dest->filterMode = filterMode;
    TemporaryScope temp(r.w, r.h, 0, RenderTextureFormat::ARGB32);
    Graphics::CopyTexture(*srcRt, 0, 0, r.x, r.y, dest->width(), dest->height(), *temp.get(), 0, 0, 0, 0);
    // Declared after temp and therefore destroyed before it: the previous target is active again
    // by the time temp goes back to the pool.
    ActiveScope active;
    RenderTexture::SetActive(temp.get());
    // Reads the active target, which is temp. The copy placed the rectangle at temp's origin, so
    // reading starts at 0,0 and not at the rectangle's position.
    dest->ReadPixels(
        Rect(0, 0, static_cast<float>(temp.get()->width()), static_cast<float>(temp.get()->height())), 0, 0,
        false);
    dest->Apply(false);
    return dest;
}

}  // namespace

std::shared_ptr<Texture2D> RenderTex2Tex2D(const std::shared_ptr<RenderTexture>& srcRt,
                                           std::shared_ptr<Texture2D> referenceTexture) {
    (void)referenceTexture;  // the whole-texture form always makes its own texture
    // srcRt is dereferenced for its size, so it must not be null.
    return RenderTex2Tex2D(
        srcRt, Rect(0, 0, static_cast<float>(srcRt->width()), static_cast<float>(srcRt->height())), nullptr,
        FilterMode::Point);
}

std::shared_ptr<Texture2D> RenderTex2Tex2D(const std::shared_ptr<RenderTexture>& srcRt, Rect chopRect,
                                           std::shared_ptr<Texture2D> referenceTexture,
                                           FilterMode filterMode) {
    if (SystemInfo::copyTextureSupport() != CopyTextureSupport::None)
        return RenderTex2Tex2D_CopyAPI(srcRt, chopRect, std::move(referenceTexture), filterMode);
    return RenderTex2Tex2D_CPU(srcRt, chopRect, std::move(referenceTexture), filterMode);
}

std::shared_ptr<Texture2D> RenderTex2Tex2D_CPU(const std::shared_ptr<RenderTexture>& srcRt, Rect chopRect,
                                               std::shared_ptr<Texture2D> referenceTexture,
                                               FilterMode filterMode) {
    const PixelRectOf r(chopRect);
    if (!referenceTexture)
        if (std::shared_ptr<Texture2D> dest = CopyRowsOf(*srcRt, r, filterMode)) return dest;
    // As large as the whole source, so the rectangle's coordinates can be used unshifted when
    // GetPixels cuts it out below.
    Texture2D intermediate(srcRt->width(), srcRt->height(), TextureFormat::ARGB32, false);
    std::shared_ptr<Texture2D> dest = referenceTexture
                                          ? std::move(referenceTexture)
                                          : std::make_shared<Texture2D>(r.w, r.h, TextureFormat::RGBA32);
    dest->filterMode = filterMode;
    // Saves the active target before the next line replaces it, and restores it on return or on an
    // exception.
    ActiveScope active;
    RenderTexture::SetActive(srcRt);
    intermediate.ReadPixels(
        Rect(0, 0, static_cast<float>(srcRt->width()), static_cast<float>(srcRt->height())), 0, 0, false);
    dest->SetPixels(0, 0, r.w, r.h, intermediate.GetPixels(r.x, r.y, r.w, r.h));
    dest->Apply();
    return dest;
}

std::shared_ptr<Texture2D> CreateChoppedTex(Camera* targetCamera, Rect screenChopRect, int superScale,
                                            Camera* baseCamera) {
    // With superScale 2, a camera of 800 by 600 pixels renders into 1600 by 1200. This is declared
    // before the camera scope, so the cameras let go of the target before it returns to the pool.
    TemporaryScope temp(superScale * targetCamera->pixelWidth(), superScale * targetCamera->pixelHeight(), 32,
                        RenderTextureFormat::ARGB32);
    // The cameras end without target whatever happens in between.
    struct TargetScope {
        Camera* target;
        Camera* base;
        ~TargetScope() {
            // Only the base camera is optional; targetCamera is used without a check and must not
            // be null.
            if (base) base->SetTargetTexture(nullptr);
            target->SetTargetTexture(nullptr);
        }
    } targets{targetCamera, baseCamera};
    targetCamera->SetTargetTexture(temp.get());
    if (baseCamera) {
        // Both cameras get the target before either renders, and targetCamera draws first.
        baseCamera->SetTargetTexture(temp.get());
        targetCamera->Render();
        baseCamera->Render();
    } else {
        targetCamera->Render();
    }
    // The result is a texture of its own, finished before the scopes unwind, so it stays valid
    // after the temporary target is released.
    return RenderTex2Tex2D(temp.get(), screenChopRect, nullptr, FilterMode::Bilinear);
}

}  // namespace Tarn::TextureConverter
