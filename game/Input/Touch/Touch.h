#pragma once
// One finger's record, reused from frame to frame while the finger is down. Minimal for now:
// the fields; the touch layer adds Reset, the normalised pressure and the pool.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Tarn::Inputs::Touch {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType : int32_t { Direct = 0, Indirect = 1, Stylus = 2, Mouse = 3 };

class Touch {
public:
    static constexpr int FingerID_None = -1;
    static constexpr int FingerID_MouseLeft = -2;
    static constexpr int FingerID_MouseRight = -3;
    enum class MouseType : int32_t { Left = 0, Right = 1 };

    int fingerId = FingerID_None;
    TouchPhase phase = TouchPhase::Ended;
    int tapCount = 0;
    Engine::Vector2 position;
    Engine::Vector2 deltaPosition;
    Engine::Vector2 lastPosition;
    float deltaTime = 0;
    uint64_t updateTick = 0;
    TouchType type = TouchType::Direct;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    float maximumPossiblePressure = 0;
    float pressure = 0;
    float radius = 0;
    float radiusVariance = 0;
};

}  // namespace Tarn::Inputs::Touch
