#pragma once
// Shared body of the vector SmoothDamp overloads (the scalar one lives in Mathf).
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Detail {

template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    // The speed limit caps the length of the step, not each component.
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) change = change / std::sqrt(sqrMag) * maxChange;
    target = current - change;
    V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    if (V::Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace Engine::Detail
