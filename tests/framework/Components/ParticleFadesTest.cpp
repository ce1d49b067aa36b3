/*
 * Checks components that fade particle effects and sprites by changing only the alpha of their
 * colours. The helpers build a renderer with its own material, collect renderers into a fader and
 * read the resulting colour back. Tweens are started by a call and then moved on by running the
 * world, with a small margin past the nominal end so that frame rounding does not matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "framework/Components/ParticleCrossFade.h"
#include "framework/Components/ParticleFadeBase.h"
#include "framework/Components/ParticleFadeOut.h"

using namespace Engine;
using namespace Basalt;

namespace {
// With `hasColor` false the material has no `_Color` property at all, which is the case a fade has
// to skip.
ParticleSystemRenderer* Effect(const char* name, Color color, bool hasColor = true) {
    auto* go = GameObject::Create(name);
    go->AddComponent<ParticleSystem>();
    auto* r = go->AddComponent<ParticleSystemRenderer>();
    auto m = std::make_shared<Material>("Particles/Additive");
    if (hasColor) m->SetColor("_Color", color);
    r->SetSharedMaterial(m);
    return r;
}
// The list is filled by hand after creation, in the given order.
ParticleFadeBase* Fader(std::vector<ParticleSystemRenderer*> renderers) {
    auto* f = GameObject::Create("fader")->AddComponent<ParticleFadeBase>();
    for (auto* r : renderers) f->m_particleSysRenderers.emplace_back(r);
    return f;
}
Color ColorOf(ParticleSystemRenderer* r) {
    return r->material()->GetColor("_Color");
}
}  // namespace

TEST(ParticleFadeTest, FadeShowsTheStartAtOnceAndEndsAtTheEndKeepingColour) {
    auto* a = Effect("a", {1, 0, 0, 0.3f});
    auto* b = Effect("b", {0, 1, 0, 1});
    // Holding the original keeps it alive, so it can be inspected after the renderer has switched
    // to another material.
    auto shared = a->sharedMaterial();
    ParticleFadeBase* f = Fader({a, b});
    Sequence s = f->DOFade(0, 1, 2);
    // No frame has run yet: the start alpha of 0 is written by the call itself, and red and green
    // keep their values.
    EXPECT_EQ(Color(1, 0, 0, 0), ColorOf(a));
    EXPECT_EQ(Color(0, 1, 0, 0), ColorOf(b));
    EXPECT_NE(shared, a->sharedMaterial());  // the renderer got its own copy
    // Other users of the shared material must not fade along, so its alpha is still 0.3.
    EXPECT_EQ(0.3f, shared->GetColor("_Color").a);
    World::Get().RunFor(1);
    // Only bounds are checked halfway, so the test does not depend on the shape of the easing
    // curve.
    EXPECT_GT(ColorOf(a).a, 0);
    EXPECT_LT(ColorOf(a).a, 1);
    // The total is now 2.05 s, just past the 2 s of the fade.
    World::Get().RunFor(1.05f);
    EXPECT_EQ(Color(1, 0, 0, 1), ColorOf(a));
    EXPECT_EQ(Color(0, 1, 0, 1), ColorOf(b));
    EXPECT_FALSE(s.IsActive());
}

TEST(ParticleFadeTest, RendererWithoutColourIsSkippedWithAWarning) {
    auto* plain = Effect("Smoke", {}, false);
    auto* lit = Effect("Sparks", {1, 1, 1, 1});
    ParticleFadeBase* f = Fader({plain, lit});
    LogCapture logs;
    f->SetAlpha(0.5f);
    // The renderer without a colour comes first in the list and must not keep the next one from
    // being handled.
    EXPECT_EQ(0.5f, ColorOf(lit).a);
    EXPECT_FALSE(plain->material()->HasProperty("_Color"));
    f->DOFade(1, 0, 1);
    // One warning comes from SetAlpha and one from DOFade, hence the same text twice.
    EXPECT_EQ((std::vector<std::string>(
                  2, "Particle Renderer : Smoke (ParticleSystemRenderer) didn't has color prop")),
              logs.Messages(LogType::Warning));
}

TEST(ParticleFadeTest, CrossFadeByTweenAndByBlend) {
    auto* outR = Effect("out", {1, 1, 1, 1});
    auto* inR = Effect("in", {1, 1, 1, 1});
    auto* cross = GameObject::Create("cross")->AddComponent<ParticleCrossFade>();
    cross->FadeOut = Fader({outR});
    cross->FadeIn = Fader({inR});
    // Switched off beforehand to show that setting a blend turns the incoming side on.
    cross->FadeIn->gameObject()->SetActive(false);
    cross->SetAlpha(0.25f);
    EXPECT_TRUE(cross->FadeIn->gameObject()->activeSelf());
    cross->MaxAlpha = 0.8f;
    cross->SetAlpha(0.25f);
    // The blend is scaled by the maximum: in gets 0.25 x 0.8 = 0.2 and out gets 0.75 x 0.8 = 0.6.
    EXPECT_FLOAT_EQ(0.2f, ColorOf(inR).a);
    EXPECT_FLOAT_EQ(0.6f, ColorOf(outR).a);
    EXPECT_TRUE(cross->FadeOut->gameObject()->activeSelf());

    cross->MaxAlpha = 1;
    cross->CrossFade();
    World::Get().RunFor(1.1f);
    EXPECT_EQ(1, ColorOf(inR).a);
    EXPECT_EQ(0, ColorOf(outR).a);
    // At the end of the tween the faded-out object is switched off as well as transparent.
    EXPECT_FALSE(cross->FadeOut->gameObject()->activeSelf());
}

TEST(ParticleFadeTest, FadeOutPlaysTheBurstAndFadesTheSprite) {
    auto* holder = GameObject::Create("holder");
    auto* sprite = holder->AddComponent<SpriteRenderer>();
    auto* burst = GameObject::Create("burst", holder->transform())->AddComponent<ParticleSystem>();
    burst->SetDuration(0.5f);
    auto* fade = holder->AddComponent<ParticleFadeOut>();
    fade->m_renderer = sprite;
    // The component sits on the holder and the particle system on its child, so the lookup has to
    // include children.
    EXPECT_EQ(burst, fade->particle());
    fade->Play();
    EXPECT_TRUE(burst->isEmitting());
    // Just past the burst's 0.5 s: emission has ended, yet the sprite is still partly visible, so
    // the fade outlasts the burst.
    World::Get().RunFor(0.55f);
    EXPECT_FALSE(burst->isEmitting());
    EXPECT_GT(sprite->color().a, 0);
    // The total of 1.05 s is enough for the sprite to be fully transparent.
    World::Get().RunFor(0.5f);
    EXPECT_EQ(0, sprite->color().a);

    auto* lone = GameObject::Create("lone");
    auto* s2 = lone->AddComponent<SpriteRenderer>();
    auto* f2 = lone->AddComponent<ParticleFadeOut>();
    f2->m_renderer = s2;
    f2->Play();  // no particle system: not even the fade
    World::Get().RunFor(1.1f);
    EXPECT_EQ(1, s2->color().a);
}
