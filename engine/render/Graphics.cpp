/*
 * Copies and resamples textures on the CPU. Both Blit overloads go through DoBlit, which picks the
 * material's image function, a straight copy or a per-pixel resample; CopyTexture checks its
 * regions and then uses CopyRegion without scaling. Each path that writes pixels ends by marking
 * the destination updated.
 */
#include "engine/render/Graphics.h"

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RowBands.h"

namespace Engine {

namespace {

// Does no bounds checks and expects regions that fit both buffers. Equal 8-bit layouts are copied
// row by row as raw bytes; any other pair goes through Get and Set pixel by pixel. The buffers
// must not overlap, because memcpy does not allow it.
void CopyRegion(const PixelBuffer& from, int sx, int sy, int w, int h, PixelBuffer& to, int dx, int dy) {
    if (from.layout() == to.layout() && from.is8Bit()) {
        int ch = from.channels();
        for (int j = 0; j < h; ++j)
            std::memcpy(to.Row8(dy + j) + static_cast<size_t>(dx) * ch,
                        from.Row8(sy + j) + static_cast<size_t>(sx) * ch, static_cast<size_t>(w) * ch);
        return;
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) to.Set(dx + i, dy + j, from.Get(sx + i, sy + j));
}

void DoBlit(const Texture& source, const std::shared_ptr<RenderTexture>& dest, const Material* material) {
    std::shared_ptr<RenderTexture> target = dest ? dest : RenderPipeline::screenBuffer();
    // Passes dest and not target: a null dest leaves no active texture, which GL::Clear also takes
    // to mean the screen.
    RenderTexture::SetActive(dest);
    PixelBuffer& to = target->pixelBuffer();
    // An image function takes over the whole blit, so the material's fragment function is not
    // consulted.
    if (material && material->shader() && material->shader()->image()) {
        material->shader()->image()(*material, source, *target);
        target->MarkUpdated();
        return;
    }
    bool sameSize = source.width() == target->width() && source.height() == target->height();
    bool custom = material && material->fragment();
    if (sameSize && !custom) {
        // With equal sizes and no fragment function, a blit onto itself would change nothing, so
        // the copy is skipped.
        if (&source != target.get())
            CopyRegion(source.pixelBuffer(), 0, 0, source.width(), source.height(), to, 0, 0);
        target->MarkUpdated();
        return;
    }
    // A blit onto itself reads a snapshot of the source.
    PixelBuffer out(target->width(), target->height(), to.layout());
    float invW = 1.0f / static_cast<float>(target->width());
    float invH = 1.0f / static_cast<float>(target->height());
    const int width = target->width();
    auto rows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // Samples at pixel centres: in a target 4 pixels high, rows 0 to 3 read v = 0.125,
            // 0.375, 0.625 and 0.875.
            float v = (static_cast<float>(y) + 0.5f) * invH;
            for (int x = 0; x < width; ++x) {
                float u = (static_cast<float>(x) + 0.5f) * invW;
                out.Set(x, y, custom ? material->fragment()(source, {u, v}) : source.Sample(u, v));
            }
        }
    };
    // A plain resample reads the source only, so its rows fill in bands; a material's fragment
    // function is the game's code and runs on this thread.
    if (custom)
        rows(0, target->height());
    else
        RowBands::Run(target->height(), rows);
    to = std::move(out);
    target->MarkUpdated();
}

}  // namespace

void Graphics::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest) {
    DoBlit(source, dest, nullptr);
}

void Graphics::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& dest,
                    const Material& material) {
    DoBlit(source, dest, &material);
}

void Graphics::CopyTexture(const Texture& src, Texture& dst) {
    if (src.width() != dst.width() || src.height() != dst.height()) {
        Debug::LogError("Graphics.CopyTexture called with mismatching texture sizes");
        return;
    }
    CopyTexture(src, 0, 0, 0, 0, src.width(), src.height(), dst, 0, 0, 0, 0);
}

void Graphics::CopyTexture(const Texture& src, int srcElement, int srcMip, int srcX, int srcY, int srcWidth,
                           int srcHeight, Texture& dst, int dstElement, int dstMip, int dstX, int dstY) {
    if (srcElement != 0 || srcMip != 0 || dstElement != 0 || dstMip != 0) {
        Debug::LogError("Graphics.CopyTexture called with invalid element or mip level");
        return;
    }
    // The end of the region is exclusive: in a source 64 wide, srcX 60 with width 4 fits, while
    // width 5 reaches 65 and is refused.
    if (srcX < 0 || srcY < 0 || srcWidth < 0 || srcHeight < 0 || srcX + srcWidth > src.width() ||
        srcY + srcHeight > src.height()) {
        Debug::LogError("Graphics.CopyTexture called with region not fitting in source element");
        return;
    }
    // The sizes were already found non-negative above, so only the offsets and far edges need
    // testing here.
    if (dstX < 0 || dstY < 0 || dstX + srcWidth > dst.width() || dstY + srcHeight > dst.height()) {
        Debug::LogError("Graphics.CopyTexture called with region not fitting in destination element");
        return;
    }
    // Within one texture the regions may overlap. Moving rows 0 to 2 up by one would write row 1
    // before it is read, so the source is copied first.
    if (&src == &dst) {
        PixelBuffer copy = src.pixelBuffer();
        CopyRegion(copy, srcX, srcY, srcWidth, srcHeight, dst.pixelBuffer(), dstX, dstY);
    } else {
        CopyRegion(src.pixelBuffer(), srcX, srcY, srcWidth, srcHeight, dst.pixelBuffer(), dstX, dstY);
    }
    dst.MarkUpdated();
}

}  // namespace Engine
