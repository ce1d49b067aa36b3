/*
 * Drives two particle fades in opposite directions, by tweens or straight from a blend factor;
 * both ways throw before changing anything if either fade is missing.
 */
#include "framework/Components/ParticleCrossFade.h"

#include "engine/core/GameObject.h"

namespace Basalt {

void ParticleCrossFade::CrossFade() {
    ParticleFadeBase* in = FadeIn.get();
    ParticleFadeBase* out = FadeOut.get();
    if (!in || !out) throw Engine::NullReferenceException("ParticleCrossFade needs FadeIn and FadeOut.");
    in->gameObject()->SetActive(true);
    in->DOFade(0, MaxAlpha, Time);
    // The object may be gone when the tween ends, so the callback holds a Ref and checks it.
    Engine::Ref<Engine::GameObject> outObject(out->gameObject());
    out->DOFade(MaxAlpha, 0, Time).OnComplete([outObject] {
        if (outObject) outObject->SetActive(false);
    });
}

void ParticleCrossFade::SetAlpha(float alpha) {
    ParticleFadeBase* in = FadeIn.get();
    ParticleFadeBase* out = FadeOut.get();
    if (!in || !out) throw Engine::NullReferenceException("ParticleCrossFade needs FadeIn and FadeOut.");
    in->gameObject()->SetActive(true);
    // With MaxAlpha 0.8 and alpha 0.25, FadeIn gets 0.2 and FadeOut 0.6; together they make up
    // MaxAlpha.
    in->SetAlpha(MaxAlpha * alpha);
    out->SetAlpha((1 - alpha) * MaxAlpha);
}

}  // namespace Basalt
