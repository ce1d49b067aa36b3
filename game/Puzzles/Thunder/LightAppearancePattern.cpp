/*
 * Turns a string of letters into a brightness curve for a sprite. Start finds the sprite, darkens
 * it and divides the total time among the letters; PlayImplement then runs PerformPattern, which
 * ramps the alpha between neighbouring letters frame by frame until the string ends or OnDestroy
 * raises the stop flag.
 */
#include "game/Puzzles/Thunder/LightAppearancePattern.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tarn::Puzzles::Thunder {

void LightAppearancePattern::Reflect(Engine::TypeBuilder<LightAppearancePattern>& t) {
    t.Base<ThunderPlayableBase>();
    t.Field("pattern", &LightAppearancePattern::pattern);
    t.Field("totalAnimationDuration", &LightAppearancePattern::totalAnimationDuration);
}

void LightAppearancePattern::Start() {
    spriteRenderer = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    SetSpriteTransparency(0);
    // The 28 letters of the default pattern share 4 s, about 0.143 s each.
    stepDuration = pattern.empty() ? totalAnimationDuration : totalAnimationDuration / pattern.size();
}

void LightAppearancePattern::OnDestroy() {
    m_orderToDestroy = true;
}

float LightAppearancePattern::GetTransparencyBasedOnStep(char step) {
    if (step < 'a' || step > 'z') return 0;
    // 'a' gives 0, 'e' gives 4/25 = 0.16 and 'z' gives 1.
    return static_cast<float>(step - 'a') / 25.0f * maxAlpha;
}

void LightAppearancePattern::SetSpriteTransparency(float alpha) {
    Engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    Engine::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
}

Engine::Task<void> LightAppearancePattern::PlayImplement() {
    // The extra "a" gives the last letter a ramp too, down to dark, so n letters make n ramps,
    // matching stepDuration.
    co_await Engine::AwaitRoutine(this, PerformPattern(pattern + "a"));
}

Engine::Routine LightAppearancePattern::PerformPattern(std::string strPattern) {
    if (!spriteRenderer) co_await Engine::NextFrame{};
    // A zero step would never end a ramp: take each ramp in one frame then.
    const float step = stepDuration > 0 ? stepDuration : 1e-6f;
    for (size_t i = 0; i + 1 < strPattern.size(); ++i) {
        const float start = GetTransparencyBasedOnStep(strPattern[i]);
        const float end = GetTransparencyBasedOnStep(strPattern[i + 1]);
        float progress = 0;
        // Each ramp takes at least one frame, and time beyond its end is not carried into the
        // next.
        do {
            if (m_orderToDestroy) co_return;
            SetSpriteTransparency(start + std::clamp(progress, 0.0f, 1.0f) * (end - start));
            progress += Engine::Time::deltaTime() / step;
            co_await Engine::NextFrame{};
        } while (progress < 1);
    }
    SetSpriteTransparency(0);
}

}  // namespace Tarn::Puzzles::Thunder
