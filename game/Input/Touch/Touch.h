#pragma once
// One finger's record, reused from frame to frame while the finger is down. Records are shared
// (std::shared_ptr): the pool drops a record when its finger has ended, and the recognisers and
// cached events that still hold it keep its last values.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Engine {
struct Touch;
}

namespace Tarn::Inputs {
class InputManager;
}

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

    // Back to a new record's state, but with maximumPossiblePressure 1.
    void Reset();
    // pressure / maximumPossiblePressure, clamped to [0.001, 1].
    float normalizedPressure() const;
    static InputManager* manager();

    // From an engine touch: phases, pressures and angles copied; a negative x wraps by the
    // screen width; Stationary is stored as Moved; positions and deltas as described in the
    // touch layer (after the first move the delta spans the last two updates).
    void SetWithTouchData(const Engine::Touch& touch, uint64_t updateTick, float deltaTime);
    // From the input manager's active mouse; false (record untouched) when the engine reports
    // touches, there is no active mouse, or the button is neither pressed, released nor held.
    bool SetWithMouseData(uint64_t updateTick, float deltaTime, MouseType mouseType);

private:
    void MovePosition(Engine::Vector2 position);
};

}  // namespace Tarn::Inputs::Touch
