/*
 * Builds tweens from a getter and a setter over a UI object, holding the object through a Ref so
 * both lambdas can still run after it has gone, and tags each tween with that object.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UITweens {

Tween DOFade(CanvasGroup* target, float endValue, float duration) {
    // Copied into both lambdas: once the object is gone the getter returns 0 and the setter does
    // nothing, so no dead pointer is touched.
    Ref<CanvasGroup> g(target);
    return Tweens::To<float>([g] { return g ? g->alpha() : 0.0f; },
                             [g](float a) {
                                 if (g) g->SetAlpha(a);
                             },
                             endValue, duration)
        .SetTarget(target);
}

Tween DOFade(Graphic* target, float endValue, float duration) {
    Ref<Graphic> g(target);
    return Tweens::ToAlpha([g] { return g ? g->color() : Color(); },
                           [g](Color c) {
                               if (g) g->SetColor(c);
                           },
                           endValue, duration)
        .SetTarget(target);
}

Tween DOColor(Graphic* target, Color endValue, float duration) {
    Ref<Graphic> g(target);
    return Tweens::To<Color>([g] { return g ? g->color() : Color(); },
                             [g](Color c) {
                                 if (g) g->SetColor(c);
                             },
                             endValue, duration)
        .SetTarget(target);
}

}  // namespace Engine::UITweens
