/*
 * Moves pixels between textures and render targets. Resize and ClearRT work through the one
 * globally active render texture: Resize ends with none active, while ClearRT puts back the one it
 * found. Sprite2Texture leaves that state alone and goes through pixel arrays on the CPU.
 */
#include "game/Utilities/RenderTextureHelper.h"

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"

namespace Tarn::RenderTextureHelper {

using namespace Engine;

std::shared_ptr<Texture2D> Resize(Texture& source, int newWidth, int newHeight) {
    source.filterMode = FilterMode::Point;
    std::shared_ptr<RenderTexture> temp = RenderTexture::GetTemporary(newWidth, newHeight);
    temp->filterMode = FilterMode::Point;
    RenderTexture::SetActive(temp);
    Graphics::Blit(source, temp);
    auto result = std::make_shared<Texture2D>(newWidth, newHeight, TextureFormat::RGBA32);
    // ReadPixels takes its pixels from the active render texture, so temp has to stay active up to
    // here and is released only once it no longer is.
    result->ReadPixels(Rect(0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)), 0, 0);
    result->Apply();
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(temp);
    return result;
}

std::shared_ptr<RenderTexture> CreateRT(int width, int height, bool stencilSupport,
                                        RenderTextureFormat format) {
    return std::make_shared<RenderTexture>(width, height, stencilSupport ? 24 : 0, format);
}

std::shared_ptr<RenderTexture> CreateRT(const Texture& sizeSource, bool stencilSupport) {
    // The format argument is left at its default, so only the size is taken from the source, not
    // its format.
    return CreateRT(sizeSource.width(), sizeSource.height(), stencilSupport);
}

std::shared_ptr<Texture2D> Sprite2Texture(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    if (!sprite->texture())
        throw NullReferenceException("Object reference not set to an instance of an object.");
    const Rect r = sprite->rect();
    // The casts drop the fraction: x 10.7 with width 20.9 reads 20 pixels from column 10.
    const int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    std::vector<Color> pixels = sprite->texture()->GetPixels(x, y, w, h);
    auto result = std::make_shared<Texture2D>(w, h);
    result->SetPixels(pixels);
    result->Apply();
    return result;
}

void ClearRT(const std::shared_ptr<RenderTexture>& renderTexture) {
    std::shared_ptr<RenderTexture> previous = RenderTexture::active();
    RenderTexture::SetActive(renderTexture);
    GL::Clear(true, true, Color(0, 0, 0, 0));
    RenderTexture::SetActive(previous);
}

}  // namespace Tarn::RenderTextureHelper
