/*
 * Animates a single shader value, "_offset", from 0 to maxBlurOffset on Show and back on Hide.
 */
#include "game/UI/Blur/DualKawaseBlur.h"

#include "engine/tween/Tweens.h"

namespace Tarn::UI {

Engine::Task<void> DualKawaseBlur::Show(float duration) {
    return PlayBlur(0, maxBlurOffset, duration);
}

Engine::Task<void> DualKawaseBlur::Hide(float duration) {
    return PlayBlur(maxBlurOffset, 0, duration);
}

Engine::Task<void> DualKawaseBlur::PlayBlur(float start, float end, float duration) {
    Engine::RawImage* image = m_blurredImage.get();
    if (!image || !image->material()) co_return;
    // Both lambdas capture this pointer, so the material outlives the tween even if the image is
    // given another one.
    std::shared_ptr<Engine::Material> mat = image->material();
    // Sets the starting point the getter will read, so each animation begins at `start` even if an
    // earlier one was cut short.
    mat->SetFloat("_offset", start);
    Engine::Tween tween =
        Engine::Tweens::To<float>([mat] { return mat->GetFloat("_offset"); },
                                  [mat](float offset) { mat->SetFloat("_offset", offset); }, end, duration)
            .SetTarget(image);
    co_await tween.AwaitCompletion();
}

}  // namespace Tarn::UI
