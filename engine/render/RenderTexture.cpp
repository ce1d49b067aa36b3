/*
 * Gives render textures their pixel storage and runs the pool of temporary targets. GetTemporary
 * moves a matching texture from s_free to s_inUse, or makes one, and ReleaseTemporary moves it
 * back. Both lists share ownership, so a target that is not released stays alive at least until
 * the world reset clears them.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace Engine {

namespace {
// Free temporary targets kept for reuse; the oldest go first beyond this.
constexpr size_t kMaxPooled = 16;
}  // namespace

PixelLayout RenderTexture::LayoutOf(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::ARGBHalf:
        case RenderTextureFormat::DefaultHDR:
        case RenderTextureFormat::ARGBFloat:
            return PixelLayout::RGBAF;
        case RenderTextureFormat::Depth:
            return PixelLayout::RF;
        default:
            return PixelLayout::RGBA8;
    }
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : m_depth(depth), m_format(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("RenderTexture size must be positive");
    m_pixels.Reset(width, height, LayoutOf(format));
    wrapMode = TextureWrapMode::Clamp;
}

void RenderTexture::Release() {
    // Size and layout stay as they were; only the contents and the created flag go.
    m_pixels.Reset(width(), height(), m_pixels.layout());
    m_created = false;
    MarkUpdated();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    // Size, depth and format must match exactly. A reused target comes back as its last user left
    // it, since nothing here resets its pixels or sampling settings.
    auto it = std::find_if(s_free.begin(), s_free.end(), [&](const std::shared_ptr<RenderTexture>& rt) {
        return rt->width() == width && rt->height() == height && rt->m_depth == depth &&
               rt->m_format == format;
    });
    std::shared_ptr<RenderTexture> rt;
    if (it != s_free.end()) {
        rt = *it;
        s_free.erase(it);
    } else {
        rt = std::make_shared<RenderTexture>(width, height, depth, format);
        rt->m_temporary = true;
        rt->SetName("TempBuffer");
        rt->Create();
    }
    s_inUse.push_back(rt);
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    auto it = std::find(s_inUse.begin(), s_inUse.end(), rt);
    // A second release of the same target also ends here, because the first took it out of
    // s_inUse. Otherwise it could sit in s_free twice and be handed to two users.
    if (it == s_inUse.end()) {
        Debug::LogError("Attempting to release RenderTexture that was not gotten as a temp buffer");
        return;
    }
    s_inUse.erase(it);
    s_free.push_back(rt);
    if (s_free.size() > kMaxPooled) s_free.erase(s_free.begin());
}

}  // namespace Engine
