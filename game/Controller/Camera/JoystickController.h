#pragma once
// The panorama camera's rotation from the right stick. The stick reports every frame, also at
// rest, so its rotation stays in force until the next report replaces it.
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarn::Controllers {

class JoystickController {
public:
    // delta in degrees: x turns right, y up.
    void RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform);
    Engine::Quaternion GetRotation() const { return m_deltaRotation; }

private:
    Engine::Quaternion m_deltaRotation = Engine::Quaternion::identity();
};

}  // namespace Tarn::Controllers
