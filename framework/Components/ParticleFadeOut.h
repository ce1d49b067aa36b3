#pragma once
// Fades a sprite out over one second while a particle system plays (the first one on the object
// or its children, found when created).
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Basalt {

class ParticleFadeOut : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> m_renderer;

    void Awake() override;
    // Returns at once; without a particle system it does nothing, not even the fade.
    void Play();
    Engine::ParticleSystem* particle() const { return m_particle.get(); }

private:
    static Engine::Task<void> PlayAsync(Engine::Ref<Engine::SpriteRenderer> renderer,
                                        Engine::Ref<Engine::ParticleSystem> particle);
    Engine::Ref<Engine::ParticleSystem> m_particle;
};

}  // namespace Basalt
