/*
 * Publishes the dial item's ISO as a domain event built from targetISO at each call, so a changed
 * value takes effect at the next trigger.
 */
#include "game/Photography/PhysicalCamera/ISOChangeTrigger.h"

#include "game/Photography/PhysicalCamera/ISOChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void ISOChangeTrigger::Reflect(Engine::TypeBuilder<ISOChangeTrigger>& t) {
    t.Field("targetISO", &ISOChangeTrigger::targetISO);
}

void ISOChangeTrigger::Trigger() {
    Utilities::DomainEvents::Raise(ISOChangeEvent{targetISO});
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
