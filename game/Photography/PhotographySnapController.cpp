#include "game/Photography/PhotographySnapController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/UI/Photography/PhotographySnapButton.h"
#include "game/Utilities/TextureConverter.h"

namespace Tarn::PhotographySystem {

namespace {
bool& Snapping() {
    static bool snapping = false;
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { snapping = false; });
    return snapping;
}
}  // namespace

bool PhotographySnapController::IsSnapping() {
    return Snapping();
}

void PhotographySnapController::SetSnapping(bool snapping) {
    Snapping() = snapping;
}

std::shared_ptr<Engine::Texture2D> PhotographySnapController::UpscaleTexture(
    const std::shared_ptr<Engine::Texture2D>& source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::GetTemporary(width, height);
    std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::active();
    Engine::FilterMode filter = source->filterMode;
    target->filterMode = Engine::FilterMode::Bilinear;
    source->filterMode = Engine::FilterMode::Bilinear;
    std::shared_ptr<Engine::Texture2D> result;
    try {
        Engine::Graphics::Blit(*source, target);
        result = TextureConverter::RenderTex2Tex2D(target);
    } catch (...) {
        source->filterMode = filter;
        Engine::RenderTexture::SetActive(previous);
        Engine::RenderTexture::ReleaseTemporary(target);
        throw;
    }
    source->filterMode = filter;
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(target);
    return result;
}

std::shared_ptr<Engine::Texture2D> PhotographySnapController::BlendTextures(
    const Engine::Texture2D& blurredChop, const Engine::Texture2D& originalChop, float alpha) {
    if (blurredChop.width() != originalChop.width() || blurredChop.height() != originalChop.height())
        throw std::invalid_argument("Textures must be of the same size to blend.");
    float t = std::clamp(alpha, 0.0f, 1.0f);
    std::vector<Engine::Color32> blurred = blurredChop.GetPixels32();
    std::vector<Engine::Color32> sharp = originalChop.GetPixels32();
    auto mix = [t](uint8_t s, uint8_t b) {
        float v = static_cast<float>(s) + t * (static_cast<float>(b) - static_cast<float>(s));
        return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    for (size_t i = 0; i < sharp.size(); ++i) {
        sharp[i] = Engine::Color32{mix(sharp[i].r, blurred[i].r), mix(sharp[i].g, blurred[i].g),
                                   mix(sharp[i].b, blurred[i].b), mix(sharp[i].a, blurred[i].a)};
    }
    auto out = std::make_shared<Engine::Texture2D>(originalChop.width(), originalChop.height());
    out->SetPixels32(sharp);
    out->Apply();
    return out;
}

void PhotographySnapController::Reflect(Engine::TypeBuilder<PhotographySnapController>& t) {
    t.Field("m_snapButton", &PhotographySnapController::m_snapButton);
}

namespace {
const Engine::RegisterComponent<PhotographySnapController> kPhotographySnapControllerComponent;
}  // namespace

}  // namespace Tarn::PhotographySystem
