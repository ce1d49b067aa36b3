/*
 * Turns each drag into a pending camera rotation that the next read hands over once.
 */
#include "game/Controller/Camera/DragCamera.h"

#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Controllers {

void DragCamera::RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform) {
    // Compares the squared length, so the cutoff is a drag of 0.001 degrees; a smaller one leaves
    // an earlier pending rotation in place.
    if (delta.x * delta.x + delta.y * delta.y + delta.z * delta.z < Eplision) return;
    m_deltaRotation = Engine::Quaternion::AngleAxis(delta.y, cameraTransform.right()) *
                      Engine::Quaternion::AngleAxis(delta.x, cameraTransform.up());
    m_hasTouchInput = true;
    Utilities::DomainEvents::Raise(CameraDragEvent{});
}

Engine::Quaternion DragCamera::GetRotation() {
    if (!m_hasTouchInput) return Engine::Quaternion::identity();
    m_hasTouchInput = false;
    return m_deltaRotation;
}

}  // namespace Tarn::Controllers
