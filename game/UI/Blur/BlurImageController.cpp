/*
 * Connects a raw image to its blur style: Awake gives the image its own material, OnEnable hands
 * the image to the style, and Show and Hide run the style's animation around switching the image
 * on and off.
 */
#include "game/UI/Blur/BlurImageController.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<BlurImageController> kBlurImageControllerComponent;
}  // namespace

void BlurImageController::Reflect(Engine::TypeBuilder<BlurImageController>& t) {
    t.Field("blurStyle", &BlurImageController::blurStyle);
}

void BlurImageController::Awake() {
    Engine::RawImage* image = GetComponent<Engine::RawImage>();
    m_blurredImage = Engine::Ref<Engine::RawImage>(image);
    // Must happen before Setup, which prepares whatever material the image has by then. Without a
    // style material the image keeps its own.
    if (image && blurStyle && blurStyle->material)
        image->SetMaterial(std::make_shared<Engine::Material>(*blurStyle->material));
}

void BlurImageController::OnEnable() {
    if (blurStyle && m_blurredImage) blurStyle->Setup(m_blurredImage.get());
}

Engine::Task<void> BlurImageController::Show(float duration) {
    if (Engine::RawImage* image = m_blurredImage.get()) image->SetEnabled(true);
    if (blurStyle) co_await blurStyle->Show(duration);
}

Engine::Task<void> BlurImageController::Hide(float duration) {
    if (blurStyle) co_await blurStyle->Hide(duration);
    // Fetched only after the animation, as the image may have gone while it ran.
    if (Engine::RawImage* image = m_blurredImage.get()) image->SetEnabled(false);
}

}  // namespace Tarn::UI
