/*
 * Raises the item's reflected shutter time on the bus, where PhysicalCameraControl picks it up and
 * applies it through SetShutterSpeed, with the aperture balancing it under exposure lock.
 */
#include "game/Photography/PhysicalCamera/ShutterChangeTrigger.h"

#include "game/Photography/PhysicalCamera/ShutterChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void ShutterChangeTrigger::Reflect(Engine::TypeBuilder<ShutterChangeTrigger>& t) {
    t.Field("targetShutterSpeed", &ShutterChangeTrigger::targetShutterSpeed);
}

void ShutterChangeTrigger::Trigger() {
    Utilities::DomainEvents::Raise(ShutterChangeEvent{targetShutterSpeed});
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
