/*
 * Feeds one flag's state to UpdateTarget, first by reading FlagManager in Start and then from
 * matching ActionEvents until OnDestroy; subclasses supply the visible effect.
 */
#include "game/Flags/FlagChangerBase.h"

#include "engine/core/GameObject.h"
#include "game/Flags/FlagManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Flag {

void FlagChangerBase::Start() {
    // Messages raised before Start are not heard, so the current value is read here.
    UpdateTarget(FlagManager::I()->IsTrue(m_flagKey));
    Utilities::DomainEvents::Register<&FlagChangerBase::OnAction>(this);
}

void FlagChangerBase::OnDestroy() {
    Utilities::DomainEvents::Unregister<&FlagChangerBase::OnAction>(this);
}

void FlagChangerBase::UpdateTarget(bool) {}

void FlagChangerBase::OnAction(const std::shared_ptr<Common::ActionEvent>& message) {
    if (!message || !enabled() || !gameObject()->activeInHierarchy()) return;
    // The bus carries other action types and keys too, so both must match.
    if (message->Type != Common::ActionType::Flag || message->Value != m_flagKey) return;
    // A Skip, like a Start, shows the false look.
    UpdateTarget(message->State == Common::ActionState::End);
}

void FlagChangerBase::Reflect(Engine::TypeBuilder<FlagChangerBase>& t) {
    t.Field("m_flagKey", &FlagChangerBase::m_flagKey);
}

}  // namespace Tarn::Flag
