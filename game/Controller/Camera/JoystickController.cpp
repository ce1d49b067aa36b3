/*
 * Turns each stick report into a rotation that reads leave in place.
 */
#include "game/Controller/Camera/JoystickController.h"

namespace Tarn::Controllers {

void JoystickController::RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform) {
    // A report of zero yields identity, which ends the turning.
    m_deltaRotation = Engine::Quaternion::AngleAxis(-delta.y, cameraTransform.right()) *
                      Engine::Quaternion::AngleAxis(delta.x, cameraTransform.up());
}

}  // namespace Tarn::Controllers
