/*
 * Forwards state and trigger requests to an animator, dropping them silently when none is found.
 * Both calls go through Animator(), which fills m_animator lazily.
 */
#include "game/NPs/NPAnimatorHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn {

// An animator assigned in the data wins over the lookup; a failed lookup is not remembered, so the
// next call tries again.
Engine::Animator* NPAnimatorHandler::Animator() {
    if (!m_animator) m_animator = GetComponent<Engine::Animator>();
    return m_animator.get();
}

void NPAnimatorHandler::Play(std::string_view stateName) {
    if (Engine::Animator* animator = Animator()) animator->Play(stateName);
}

void NPAnimatorHandler::SetTrigger(std::string_view param) {
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(param);
}

void NPAnimatorHandler::Reflect(Engine::TypeBuilder<NPAnimatorHandler>& t) {
    t.Field("m_animator", &NPAnimatorHandler::m_animator);
}

namespace {
const Engine::RegisterComponent<NPAnimatorHandler> kNPAnimatorHandlerComponent;
}  // namespace

}  // namespace Tarn
