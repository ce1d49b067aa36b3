#include "game/Input/Motion/RotateBehaviour.h"

#include "engine/input/Gyroscope.h"
#include "engine/input/Input.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::Motion {

void RotateBehaviour::OnGyroUpdate(Engine::Quaternion) {
    if (!enabled()) return;
    const Engine::Vector3 r = Engine::Input::gyro().rotationRate();
    m_motionEventCache.RotationDelta = {-r.x * m_sensitivity, -r.y * m_sensitivity, 0};
    // Raised from a copy: handlers get a reference, and one that reaches back into this
    // behaviour must not change what the later ones read.
    const auto e = m_motionEventCache;
    Tarn::Utilities::DomainEvents::Raise(e);
}

Engine::Quaternion RotateBehaviour::GetDeltaRotation(Engine::Quaternion prev, Engine::Quaternion next) {
    const float n = prev.x * prev.x + prev.y * prev.y + prev.z * prev.z + prev.w * prev.w;
    const Engine::Quaternion inverse =
        n > 0 ? Engine::Quaternion{-prev.x / n, -prev.y / n, -prev.z / n, prev.w / n} : Engine::Quaternion{};
    return inverse * next;
}

Engine::Quaternion RotateBehaviour::ConvertRotation(Engine::Quaternion q) {
    return {q.x, q.y, -q.z, -q.w};
}

void RotateBehaviour::Reflect(Engine::TypeBuilder<RotateBehaviour>& t) {
    t.Field("Sensitivity", &RotateBehaviour::m_sensitivity);
}

}  // namespace Tarn::Inputs::Motion
