/*
 * Holds what the blur styles share: the link to the driven image, the texel size, and Show and
 * Hide bodies that finish at once for styles without an animation. It also registers and reflects
 * the concrete styles.
 */
#include "game/UI/Blur/BlurStyle.h"

#include "engine/reflection/Registration.h"
#include "game/UI/Blur/BokehBlur.h"
#include "game/UI/Blur/DualKawaseBlur.h"

namespace Tarn::UI {

namespace {
const Engine::AutoRegister<BlurStyle> kBlurStyleType;
const Engine::AutoRegister<BokehBlur> kBokehBlurType;
const Engine::AutoRegister<DualKawaseBlur> kDualKawaseBlurType;
}  // namespace

Engine::Material* BlurStyle::blurMat() const {
    Engine::RawImage* image = m_blurredImage.get();
    return image ? image->material().get() : nullptr;
}

void BlurStyle::Setup(Engine::RawImage* image) {
    // Set before Init, because an override finds its material and texel size through this
    // reference.
    m_blurredImage = Engine::Ref<Engine::RawImage>(image);
    Init();
}

Engine::Task<void> BlurStyle::Show(float) {
    co_return;
}

Engine::Task<void> BlurStyle::Hide(float) {
    co_return;
}

Engine::Vector2 BlurStyle::TexelSize() const {
    Engine::RawImage* image = m_blurredImage.get();
    const auto* texture = image ? image->texture().get() : nullptr;
    // Guards the divisions below against a zero size. For a 512 by 256 texture the result is
    // (1/512, 1/256), about (0.00195, 0.00391).
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Engine::Vector2::zero();
    return {1.0f / texture->width(), 1.0f / texture->height()};
}

// The material comes from code: the shader assets are not part of the scene data.
void BlurStyle::Reflect(Engine::TypeBuilder<BlurStyle>& t) {
    t.Base<Engine::ScriptableObject>();
}

// mGoldenRot is not listed because Init sets it from the constant on each Setup.
void BokehBlur::Reflect(Engine::TypeBuilder<BokehBlur>& t) {
    t.Base<BlurStyle>();
    t.Field("BlurRadius", &BokehBlur::BlurRadius);
    t.Field("Iteration", &BokehBlur::Iteration);
}

void DualKawaseBlur::Reflect(Engine::TypeBuilder<DualKawaseBlur>& t) {
    t.Base<BlurStyle>();
    t.Field("maxBlurOffset", &DualKawaseBlur::maxBlurOffset);
}

}  // namespace Tarn::UI
