#pragma once
// The panorama camera's rotation from drags: the last drag of a frame wins; the camera
// controller reads it once per late frame.
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarn::Controllers {

class DragCamera {
public:
    static constexpr float Eplision = 1e-6f;
    // delta in degrees: x turns about the camera's up axis, y about its right axis. A drag too
    // small to see is dropped; any other raises CameraDragEvent.
    void RotateInput(Engine::Vector3 delta, const Engine::Transform& cameraTransform);
    // The pending rotation (clearing it), else identity.
    Engine::Quaternion GetRotation();
    bool HasTouchInput() const { return m_hasTouchInput; }

private:
    bool m_hasTouchInput = false;
    Engine::Quaternion m_deltaRotation = Engine::Quaternion::identity();
};

}  // namespace Tarn::Controllers
