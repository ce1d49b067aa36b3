/*
 * Publishes the dial item's f-number as a domain event, so the item needs no reference to whatever
 * handles it; the number itself is exposed through reflection.
 */
#include "game/Photography/PhysicalCamera/FStopChangeTrigger.h"

#include "game/Photography/PhysicalCamera/FStopChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void FStopChangeTrigger::Reflect(Engine::TypeBuilder<FStopChangeTrigger>& t) {
    t.Field("targetFStop", &FStopChangeTrigger::targetFStop);
}

void FStopChangeTrigger::Trigger() {
    Utilities::DomainEvents::Raise(FStopChangeEvent{targetFStop});
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
