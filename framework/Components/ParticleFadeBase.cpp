/*
 * Changes the alpha of the colour property on the listed particle renderers, through tweens or
 * directly. Both paths pass over empty references, warn about renderers without the property and
 * go on with the rest, so one unusable entry does not stop the others. DOFade gives each renderer
 * a new material, while SetAlpha writes through the renderer's material().
 */
#include "framework/Components/ParticleFadeBase.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace Basalt {

namespace {
const char* const kColor = "_Color";

void WarnNoColor(const Engine::ParticleSystemRenderer* r) {
    // Named as the engine writes a renderer: its object's name and its type.
    Engine::Debug::LogWarning(Engine::Format("Particle Renderer : {0} didn't has color prop",
                                             r->gameObject()->name() + " (ParticleSystemRenderer)"),
                              r);
}

// A renderer with no material counts as having no colour, so DOFade can copy the material without
// a null check of its own.
bool HasColor(Engine::ParticleSystemRenderer* r) {
    const auto& m = r->sharedMaterial();
    return m && m->HasProperty(kColor);
}
}  // namespace

Engine::Sequence ParticleFadeBase::DOFade(float startAlpha, float endAlpha, float duration) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (auto& ref : m_particleSysRenderers) {
        Engine::ParticleSystemRenderer* r = ref.get();
        if (!r) continue;
        if (!HasColor(r)) {
            WarnNoColor(r);
            continue;
        }
        // Copying keeps the fade off other renderers that share this material; the tween's lambdas
        // hold the shared_ptr, so the copy lives as long as they do.
        auto copy = std::make_shared<Engine::Material>(*r->sharedMaterial());
        r->SetMaterial(copy);
        Engine::Color c = copy->GetColor(kColor);
        Engine::Tween t =
            Engine::Tweens::To<Engine::Color>([copy] { return copy->GetColor(kColor); },
                                              [copy](Engine::Color v) { copy->SetColor(kColor, v); },
                                              Engine::Color(c.r, c.g, c.b, endAlpha), duration)
                .From(Engine::Color(c.r, c.g, c.b, startAlpha), true);
        // Join runs the tweens side by side, so more renderers do not make the sequence longer.
        sequence.Join(t);
    }
    return sequence;
}

void ParticleFadeBase::SetAlpha(float targetAlpha) {
    for (auto& ref : m_particleSysRenderers) {
        Engine::ParticleSystemRenderer* r = ref.get();
        if (!r) continue;
        if (HasColor(r))
            SetAlphaToRenderer(targetAlpha, r);
        else
            WarnNoColor(r);
    }
}

void ParticleFadeBase::SetAlphaToRenderer(float targetAlpha, Engine::ParticleSystemRenderer* renderer) {
    const auto& m = renderer->material();
    Engine::Color c = m->GetColor(kColor);
    c.a = targetAlpha;
    m->SetColor(kColor, c);
}

}  // namespace Basalt
