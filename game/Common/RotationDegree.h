#pragma once
// A pitch and yaw difference in degrees, with its magnitude.
#include <cmath>
#include <string>

#include "engine/core/Format.h"

namespace Tarn::Common {

struct RotationDegree {
    float magnitude = 0;
    float pitch = 0;
    float yaw = 0;

    RotationDegree() = default;
    RotationDegree(float pitch_, float yaw_)
        : magnitude(std::sqrt(pitch_ * pitch_ + yaw_ * yaw_)), pitch(pitch_), yaw(yaw_) {}

    std::string ToString() const { return Engine::Format("pitch : {0} yaw : {1}", pitch, yaw); }
};

}  // namespace Tarn::Common
