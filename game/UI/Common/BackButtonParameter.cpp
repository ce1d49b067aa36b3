/*
 * Gives the four fades a common default and registers them by name for reflection.
 */
#include "game/UI/Common/BackButtonParameter.h"

namespace Tarn::UI {

Utilities::TweenParam BackButtonParameter::Linear() {
    Utilities::TweenParam p(1.0f);
    // On this curve the value equals the share of time passed: a quarter of the way gives 0.25.
    p.Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    return p;
}

void BackButtonParameter::Reflect(Engine::TypeBuilder<BackButtonParameter>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("fadeIn", &BackButtonParameter::fadeIn);
    t.Field("fadeOut", &BackButtonParameter::fadeOut);
    t.Field("switchBtnFadeIn", &BackButtonParameter::switchBtnFadeIn);
    t.Field("switchBtnfadeOut", &BackButtonParameter::switchBtnfadeOut);
}

}  // namespace Tarn::UI
