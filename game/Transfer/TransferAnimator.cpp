/*
 * Forwards triggers to an animator and turns an animation event into the domain message that ends
 * a transfer, so the clip sets the moment of the end.
 */
#include "game/Transfer/TransferAnimator.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Transfer/TransferSelectorAttribute.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

void TransferAnimator::Play(std::string_view trigger) {
    // Without an animator the trigger is dropped silently.
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger(trigger);
}

void TransferAnimator::Transfer_End() {
    if (m_key.empty()) return;
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Transfer, Common::ActionState::End, m_key));
}

void TransferAnimator::Reflect(Engine::TypeBuilder<TransferAnimator>& t) {
    t.Field("m_animator", &TransferAnimator::m_animator);
    t.Field("m_key", &TransferAnimator::m_key).Attribute(TransferSelectorAttribute{});
    // Registered by name so that an animation event can find it; renaming the string would break
    // clips that call it.
    t.Method("Transfer_End", &TransferAnimator::Transfer_End);
}

namespace {
const Engine::RegisterComponent<TransferAnimator> kTransferAnimatorComponent;
}  // namespace

}  // namespace Tarn
