#pragma once
// The panorama camera's rotation from the gyroscope: the frame's rates taken as degrees for the
// frame; the camera controller reads it once per late frame and eases towards it.
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarn::Controllers {

class GyroscopeController {
public:
    void RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform);
    // The pending rotation (clearing it), else identity.
    Engine::Quaternion GetRotation();
    bool IsMotionInput() const { return m_isMotionInput; }

private:
    Engine::Quaternion m_deltaRotation = Engine::Quaternion::identity();
    bool m_isMotionInput = false;
};

}  // namespace Tarn::Controllers
