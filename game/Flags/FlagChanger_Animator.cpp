/*
 * Copies a flag's state into an animator's bool parameter, at Start and on each accepted flag
 * message.
 */
#include "game/Flags/FlagChanger_Animator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Flag {

namespace {
const Engine::RegisterComponent<FlagChanger_Animator> kFlagChangerAnimatorComponent;
}

void FlagChanger_Animator::UpdateTarget(bool isTrue) {
    Engine::Animator* animator = m_animator.get();
    // An unassigned animator or an empty parameter name makes the update a silent no-op.
    if (!animator || m_paramBool.empty()) return;
    animator->SetBool(m_paramBool, isTrue);
}

void FlagChanger_Animator::Reflect(Engine::TypeBuilder<FlagChanger_Animator>& t) {
    // Brings in the base's m_flagKey field.
    t.Base<FlagChangerBase>();
    t.Field("m_animator", &FlagChanger_Animator::m_animator);
    t.Field("m_paramBool", &FlagChanger_Animator::m_paramBool);
}

}  // namespace Tarn::Flag
