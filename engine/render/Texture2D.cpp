/*
 * Keeps the pixels of a CPU image in `m_pixels` and gives bounds-checked access to them, singly,
 * by block or as a whole. The format picks the buffer's layout once, in the constructor and again
 * in `Reinitialize`, and each access then converts through that layout. Pixel reads and writes
 * first pass `CheckReadable`, whose flag `Apply` can clear. The writers do not call `MarkUpdated`
 * themselves, so a caller finishes a batch of writes with `Apply`.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/render/RenderExceptions.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

// Several formats share a layout: RGBAHalf is held exactly like RGBAFloat, and ARGB32 falls to the
// default beside RGBA32, so `format()` alone does not tell the channel order in memory.
PixelLayout Texture2D::LayoutOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24:
            return PixelLayout::RGB8;
        case TextureFormat::RGBAHalf:
        case TextureFormat::RGBAFloat:
            return PixelLayout::RGBAF;
        case TextureFormat::RFloat:
            return PixelLayout::RF;
        default:
            return PixelLayout::RGBA8;
    }
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool /*linear*/)
    : m_format(format), m_mipChain(mipChain) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture2D size must be positive");
    m_pixels.Reset(width, height, LayoutOf(format));
}

int Texture2D::mipmapCount() const {
    if (!m_mipChain) return 1;
    int count = 1;
    // Halves the longer side, rounding down, until it reaches 1: a 5 x 3 texture goes 5, 2, 1 and
    // reports 3 levels.
    for (int size = std::max(width(), height()); size > 1; size /= 2) ++count;
    return count;
}

void Texture2D::CheckReadable() const {
    if (!m_readable)
        throw TextureNotReadableException(
            "Texture '" + name() + "' is not readable, the texture memory can not be accessed from scripts.");
}

Color Texture2D::GetPixel(int x, int y) const {
    CheckReadable();
    return ReadTexel(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    CheckReadable();
    return SampleBilinear(u, v);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    CheckReadable();
    if (!m_pixels.Contains(x, y)) return;
    m_pixels.Set(x, y, c);
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, width(), height());
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    CheckReadable();
    // An empty block passes, even one starting right at the far edge (x equal to the width with
    // blockWidth 0), and yields an empty vector.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
        y + blockHeight > height())
        throw TextureRegionException("Texture2D.GetPixels: the block is out of the texture's bounds");
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) out.push_back(m_pixels.Get(x + i, y + j));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    // This count check runs before the readability check in the block overload, so a wrong count
    // on an unreadable texture throws std::invalid_argument.
    if (pixels.size() != static_cast<size_t>(width()) * height())
        throw std::invalid_argument("SetPixels: wrong pixel count");
    SetPixels(0, 0, width(), height(), pixels);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& pixels) {
    CheckReadable();
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width() ||
        y + blockHeight > height())
        throw TextureRegionException("Texture2D.SetPixels: the block is out of the texture's bounds");
    // Both checks come before the first write, so a rejected call leaves the pixels as they were.
    if (pixels.size() != static_cast<size_t>(blockWidth) * blockHeight)
        throw std::invalid_argument("SetPixels: wrong pixel count");
    size_t k = 0;
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i) m_pixels.Set(x + i, y + j, pixels[k++]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    CheckReadable();
    std::vector<Color32> out;
    out.reserve(static_cast<size_t>(width()) * height());
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i) out.push_back(m_pixels.Get32(i, j));
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    CheckReadable();
    if (pixels.size() != static_cast<size_t>(width()) * height())
        throw std::invalid_argument("SetPixels32: wrong pixel count");
    size_t k = 0;
    for (int j = 0; j < height(); ++j)
        for (int i = 0; i < width(); ++i) m_pixels.Set32(i, j, pixels[k++]);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    CheckReadable();
    std::shared_ptr<RenderTexture> src = RenderTexture::active();
    // With no active render texture the source is the screen; the frame is ensured before its
    // buffer is fetched.
    if (!src) {
        RenderPipeline::EnsureFrame();
        src = RenderPipeline::screenBuffer();
    }
    const PixelBuffer& from = src->pixelBuffer();
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // Clip against both the source and this texture.
    int x0 = std::max({0, sx, sx + (0 - destX)});
    int y0 = std::max({0, sy, sy + (0 - destY)});
    // The last bound is the source column that would land just past this texture's right edge.
    // With sx = 10, w = 20, destX = -3, a source 100 wide and a texture 16 wide, x0 is 13 and x1
    // is 29, which fills columns 0 to 15.
    int x1 = std::min({from.width(), sx + w, sx + (width() - destX)});
    int y1 = std::min({from.height(), sy + h, sy + (height() - destY)});
    // Clipping only logs; whatever overlap remains is still copied.
    if (x0 != sx || y0 != sy || x1 != sx + w || y1 != sy + h)
        Debug::LogError("Trying to read pixel out of bounds");
    if (x1 <= x0 || y1 <= y0) return;
    // Rows can be copied as raw bytes only when both layouts match and hold one byte per channel,
    // since the offsets below count channels as bytes. Other pairs convert pixel by pixel through
    // Color.
    bool sameBytes = from.layout() == m_pixels.layout() && from.is8Bit();
    int ch = m_pixels.channels();
    for (int y = y0; y < y1; ++y) {
        int ty = destY + (y - sy);
        if (sameBytes) {
            std::memcpy(m_pixels.Row8(ty) + static_cast<size_t>(destX + (x0 - sx)) * ch,
                        from.Row8(y) + static_cast<size_t>(x0) * ch, static_cast<size_t>(x1 - x0) * ch);
        } else {
            for (int x = x0; x < x1; ++x) m_pixels.Set(destX + (x - sx), ty, from.Get(x, y));
        }
    }
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, m_format, m_mipChain);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
    // Unlike the constructor, a bad size is reported by the result, before any member changes.
    if (width <= 0 || height <= 0) return false;
    m_format = format;
    m_mipChain = hasMipMap;
    m_pixels.Reset(width, height, LayoutOf(format));
    MarkUpdated();
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    MarkUpdated();
    // Passing false does not restore access once it was dropped, and neither does `Reinitialize`.
    if (makeNoLongerReadable) m_readable = false;
}

}  // namespace Engine
