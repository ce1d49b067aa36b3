#include "engine/math/Vector3.h"

#include "engine/core/Format.h"
#include "engine/math/VectorSmoothDamp.h"

namespace Engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector3::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z);
}

}  // namespace Engine
