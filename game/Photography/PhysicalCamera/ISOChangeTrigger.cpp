#include "game/Photography/PhysicalCamera/ISOChangeTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "game/Photography/PhysicalCamera/ISOChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

namespace {
const Engine::RegisterComponent<ISOChangeTrigger> kISOChangeTriggerComponent;
}

void ISOChangeTrigger::Reflect(Engine::TypeBuilder<ISOChangeTrigger>& t) {
    t.Field("targetISO", &ISOChangeTrigger::targetISO);
}

void ISOChangeTrigger::Trigger() {
    Utilities::DomainEvents::Raise(ISOChangeEvent{targetISO});
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
