/*
 * Starts a sprite fade and a particle system together and leaves them to run on their own. Awake
 * must come before Play, because Play hands over the particle system found there.
 */
#include "framework/Components/ParticleFadeOut.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Basalt {

void ParticleFadeOut::Awake() {
    m_particle = GetComponentInChildren<Engine::ParticleSystem>();
}

void ParticleFadeOut::Play() {
    PlayAsync(m_renderer, m_particle).Forget();
}

// Static, with Refs passed by value, so it does not depend on the component staying alive across
// the waits; the Refs are checked again as it goes on.
Engine::Task<void> ParticleFadeOut::PlayAsync(Engine::Ref<Engine::SpriteRenderer> renderer,
                                              Engine::Ref<Engine::ParticleSystem> particle) {
    if (!particle) co_return;
    if (Engine::SpriteRenderer* r = renderer.get()) {
        Engine::Tweens::ToAlpha([renderer] { return renderer ? renderer->color() : Engine::Color(); },
                                [renderer](Engine::Color c) {
                                    if (renderer) renderer->SetColor(c);
                                },
                                0, 1)
            .SetTarget(r);
    }
    particle->Play();
    while (particle && particle->isEmitting()) co_await Engine::Yield();
}

}  // namespace Basalt
