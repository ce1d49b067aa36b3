#include "engine/math/Vector2.h"

#include "engine/core/Format.h"
#include "engine/math/VectorSmoothDamp.h"

namespace Engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2::ToString() const {
    return Format("({0:F2}, {1:F2})", x, y);
}

}  // namespace Engine
