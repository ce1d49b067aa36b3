/*
 * Drives the bokeh shader through two material vectors: Init writes both, and Show and Hide then
 * tween only the radius inside "_Params".
 */
#include "game/UI/Blur/BokehBlur.h"

#include "engine/tween/Tweens.h"

namespace Tarn::UI {

void BokehBlur::Init() {
    mGoldenRot = kGoldenRot;
    Engine::Material* mat = blurMat();
    if (!mat) return;
    mat->SetVector("_GoldenRot", mGoldenRot);
    Engine::Vector2 texel = TexelSize();
    mat->SetVector("_Params", {static_cast<float>(Iteration), BlurRadius, texel.x, texel.y});
}

Engine::Task<void> BokehBlur::Show(float duration) {
    return PlayBlur(0, BlurRadius, duration);
}

Engine::Task<void> BokehBlur::Hide(float duration) {
    return PlayBlur(BlurRadius, 0, duration);
}

Engine::Task<void> BokehBlur::PlayBlur(float start, float end, float duration) {
    Engine::RawImage* image = m_blurredImage.get();
    // With nothing to blur the task completes at once, without waiting out the duration.
    if (!image || !image->material()) co_return;
    // The tween keeps the material alive; it stops with the image.
    std::shared_ptr<Engine::Material> mat = image->material();
    // Read again for each animation, so a texture assigned since Init is taken into account.
    Engine::Vector2 texel = TexelSize();
    auto taps = static_cast<float>(Iteration);
    // Written before the tween is made, because the tween's getter reads its radius back from the
    // material. With the defaults, Show takes the vector from (32, 0, ...) to (32, 1, ...).
    mat->SetVector("_Params", {taps, start, texel.x, texel.y});
    Engine::Tween tween =
        Engine::Tweens::To<float>([mat] { return mat->GetVector("_Params").y; },
                                  [mat, taps, texel](float radius) {
                                      // SetVector replaces all four components, so the taps and
                                      // texel size are captured and written back with each new
                                      // radius.
                                      mat->SetVector("_Params", {taps, radius, texel.x, texel.y});
                                  },
                                  end, duration)
            .SetTarget(image);
    co_await tween.AwaitCompletion();
}

}  // namespace Tarn::UI
