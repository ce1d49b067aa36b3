/*
 * Plays one pooled effect by moving it into place before firing its animator trigger; it stays out
 * of the pool until End notifies the RecycleAction listeners.
 */
#include "game/Input/FX/InputFX.h"

#include "engine/core/Transform.h"

namespace Tarn::Inputs::FX {

void InputFX::Play(Engine::Vector3 point) {
    transform()->SetPosition(point);
    if (auto* animator = m_animator.get()) animator->SetTrigger(m_paramPlay);
}

void InputFX::End() {
    RecycleAction.Invoke(this);
}

void InputFX::Reflect(Engine::TypeBuilder<InputFX>& t) {
    t.Field("m_animator", &InputFX::m_animator);
    t.Field("m_paramPlay", &InputFX::m_paramPlay);
    t.Method("End", &InputFX::End);
}

}  // namespace Tarn::Inputs::FX
