/*
 * Raises the sender as a domain event through a shared pointer taken from its own weak reference,
 * so a stack-built sender throws instead.
 */
#include "game/Utilities/VixAudios/AudioEventSenderBase.h"

#include "engine/core/Object.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Utilities {

void AudioEventSenderBase::Trigger() {
    std::shared_ptr<AudioEventSenderBase> self = weak_from_this().lock();
    if (!self)
        throw Engine::NullReferenceException("AudioEventSenderBase.Trigger: the sender is not shared-owned.");
    DomainEvents::Raise<AudioEventSenderBase>(self);
}

}  // namespace Tarn::Utilities
