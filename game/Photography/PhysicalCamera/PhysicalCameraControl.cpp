#include "game/Photography/PhysicalCamera/PhysicalCameraControl.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Photography/PhysicalCamera/FocalLengthChangeEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

namespace {
const Engine::RegisterComponent<PhysicalCameraControl> kPhysicalCameraControlComponent;
}

void PhysicalCameraControl::Reflect(Engine::TypeBuilder<PhysicalCameraControl>& t) {
    t.Field("m_focalLength", &PhysicalCameraControl::m_focalLength);
}

void PhysicalCameraControl::Awake() {
    // The camera's lens follows the model from the start.
    if (auto* camera = GetComponent<Engine::Camera>()) camera->SetFocalLength(m_focalLength);
}

void PhysicalCameraControl::SetFocalLength(float mm) {
    m_focalLength = mm;
    if (auto* camera = GetComponent<Engine::Camera>()) camera->SetFocalLength(mm);
    Utilities::DomainEvents::Raise(FocalLengthChangeEvent{mm});
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
