/*
 * Keeps the latest gyroscope rotation until one read takes it.
 */
#include "game/Controller/Camera/GyroscopeController.h"

namespace Tarn::Controllers {

void GyroscopeController::RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform) {
    // The axes differ from a drag's: x turns about the right axis here and y about the up axis,
    // with no minimum size.
    m_deltaRotation = Engine::Quaternion::AngleAxis(delta.x, cameraTransform.right()) *
                      Engine::Quaternion::AngleAxis(delta.y, cameraTransform.up());
    m_isMotionInput = true;
}

Engine::Quaternion GyroscopeController::GetRotation() {
    if (!m_isMotionInput) return Engine::Quaternion::identity();
    m_isMotionInput = false;
    return m_deltaRotation;
}

}  // namespace Tarn::Controllers
