/*
 * Fades a blur by changing one float property on a material that belongs to this mask alone.
 * OnBlur has Init prepare that material, then sets the end value at once or starts a tween towards
 * it. OnMaskComplete finishes the change by setting the image's active state and calling the
 * caller back.
 */
#include "game/UI/Popup/BlurMask.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"

namespace {
const Engine::RegisterComponent<BlurMask> kBlurMaskComponent;
}  // namespace

void BlurMask::Reflect(Engine::TypeBuilder<BlurMask>& t) {
    t.Field("m_mask", &BlurMask::m_mask);
    t.Field("m_blurSize", &BlurMask::m_blurSize);
    t.Field("m_blurProp", &BlurMask::m_blurProp);
}

void BlurMask::Init() {
    if (!m_hasToInit) return;
    Engine::Image* image = m_mask.get();
    if (!image) return;  // tried again on first use, once the scene data has set the image
    // Writing to the original would change the blur of everything else that shares it.
    m_materialCloned = image->material() ? std::make_shared<Engine::Material>(*image->material())
                                         : std::make_shared<Engine::Material>();
    image->SetMaterial(m_materialCloned);
    m_hasToInit = false;
}

void BlurMask::OnBlur(bool isBlur, float time, float delay, std::optional<Engine::AnimationCurve> ease,
                      Callback fnCompleted) {
    Init();
    Engine::Image* image = m_mask.get();
    // With nothing to blur, the caller is still told it is done, so a flow waiting on the callback
    // goes on.
    if (!image || !m_materialCloned) {
        if (fnCompleted) fnCompleted();
        return;
    }
    std::shared_ptr<Engine::Material> mat = m_materialCloned;
    const float end = isBlur ? m_blurSize : 0;
    // An immediate change ignores both delay and ease.
    if (time <= 0) {
        mat->SetFloat(m_blurProp, end);
        OnMaskComplete(isBlur, fnCompleted);
        return;
    }
    // The image has to be active during the fade, also when un-blurring; OnMaskComplete sets its
    // final state.
    image->gameObject()->SetActive(true);
    if (mat->GetFloat(m_blurProp) == end) {
        OnMaskComplete(isBlur, fnCompleted);
        return;
    }
    // The fade runs the full range whatever an earlier one left behind: with m_blurSize 3,
    // blurring restarts at 0 even from 1.2.
    mat->SetFloat(m_blurProp, isBlur ? 0 : m_blurSize);
    Engine::Ref<BlurMask> self(this);
    std::string prop = m_blurProp;
    // The accessors own the material and a copy of the property name, so they never touch the
    // mask.
    Engine::Tweens::To<float>([mat, prop] { return mat->GetFloat(prop); },
                              [mat, prop](float v) { mat->SetFloat(prop, v); }, end, time)
        .SetDelay(delay)
        .SetEase(ease ? *ease : Engine::AnimationCurve::Linear(0, 0, 1, 1))
        .SetTarget(this)
        .OnComplete([self, isBlur, fnCompleted = std::move(fnCompleted)] {
            // If the mask is gone by now, fnCompleted is not called.
            if (BlurMask* mask = self.get()) mask->OnMaskComplete(isBlur, fnCompleted);
        });
}

void BlurMask::OnMaskComplete(bool isShow, const Callback& fnCompleted) {
    if (Engine::Image* image = m_mask.get()) image->gameObject()->SetActive(isShow);
    if (fnCompleted) fnCompleted();
}
