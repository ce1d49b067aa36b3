/*
 * Copies the pipeline's screen buffer into a readable texture, enlarged on request, and can write
 * that texture out as a PNG file. The file path goes through the texture path, so both see the
 * same picture and the same scaling.
 */
#include "engine/render/ScreenCapture.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    RenderPipeline::Install();
    RenderPipeline::EnsureFrame();
    std::shared_ptr<RenderTexture> screen = RenderPipeline::screenBuffer();
    // Zero and negative factors count as 1. A factor of 2 turns a 320x180 screen into a 640x360
    // texture.
    int scale = superSize > 1 ? superSize : 1;
    auto tex =
        std::make_shared<Texture2D>(screen->width() * scale, screen->height() * scale, TextureFormat::RGBA32);
    if (scale == 1) {
        Graphics::CopyTexture(*screen, *tex);
    } else {
        auto big =
            std::make_shared<RenderTexture>(tex->width(), tex->height(), 0, RenderTextureFormat::ARGB32);
        // The active target is put back after the blit, so a capture leaves the caller's render
        // state as it found it.
        std::shared_ptr<RenderTexture> previous = RenderTexture::active();
        Graphics::Blit(*screen, big);
        RenderTexture::SetActive(previous);
        Graphics::CopyTexture(*big, *tex);
    }
    tex->Apply();
    return tex;
}

bool ScreenCapture::CaptureScreenshot(const std::string& filename, int superSize) {
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*CaptureScreenshotAsTexture(superSize));
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The stream tests false after a failed open as well as after a failed write, so one check
    // covers both.
    if (!out) {
        Debug::LogError("CaptureScreenshot: cannot write " + filename);
        return false;
    }
    return true;
}

}  // namespace Engine
