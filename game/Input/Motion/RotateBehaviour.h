#pragma once
// Turns the gyroscope's rotation rate into MotionEvent: (-r.x, -r.y, 0) x Sensitivity. The rate
// is used as it is, not multiplied by the frame time: the camera takes each component as
// degrees for the frame, so the turning speed follows the frame rate.
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/DomainEvents/MotionEvent.h"
#include "game/Input/Motion/MotionBehaviour.h"

namespace Tarn::Inputs::Motion {

class RotateBehaviour : public MotionBehaviour {
public:
    void OnGyroUpdate(Engine::Quaternion attitude) override;

    float Sensitivity() const { return m_sensitivity; }
    void SetSensitivity(float value) { m_sensitivity = value; }

    static Engine::Quaternion GetDeltaRotation(Engine::Quaternion prev, Engine::Quaternion next);
    static Engine::Quaternion ConvertRotation(Engine::Quaternion q);

    MotionEvent m_motionEventCache;

    static void Reflect(Engine::TypeBuilder<RotateBehaviour>& t);

private:
    float m_sensitivity = 1.25f;
};

}  // namespace Tarn::Inputs::Motion
