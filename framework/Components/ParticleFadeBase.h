#pragma once
// Fades the material colour alpha of a set of particle-system renderers, all at once, or sets
// it. Renderers whose material has no "_Color" are skipped with a warning.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/tween/Sequence.h"

namespace Basalt {

class ParticleFadeBase : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> m_particleSysRenderers;

    // One sequence animating every renderer in parallel: each gets a fresh copy of its
    // material, shown at `startAlpha` at once and faded to `endAlpha` over `duration` seconds.
    Engine::Sequence DOFade(float startAlpha, float endAlpha, float duration);
    // The alpha of every renderer's own material, at once.
    void SetAlpha(float targetAlpha);

private:
    void SetAlphaToRenderer(float targetAlpha, Engine::ParticleSystemRenderer* renderer);
};

}  // namespace Basalt
