#pragma once
// Pointer input of the frame: touches and the mouse. Tests and the front end inject them; what
// they inject is queued and applied at the start of a frame (its input phase), one step per
// finger and one mouse state per frame, so a touch that begins and ends takes two frames, as on
// a device.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Gyroscope;

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    float radius = 0;
    float radiusVariance = 0;
};

struct MouseState {
    Vector2 position;
    bool buttons[3] = {false, false, false};
    Vector2 scrollDelta;
};

class Input {
public:
    // ---- this frame
    static int touchCount();
    // Throws IndexOutOfRangeException for an index outside [0, touchCount).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    // The device gyroscope (see Gyroscope.h).
    static Gyroscope& gyro();
    // True once a mouse state was injected.
    static bool mousePresent();
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle); others are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The mouse's motion this frame (a warp is no motion).
    static Vector2 mouseDelta();
    // Legacy key polls of the keyboard (Keyboard.h).
    static bool GetKey(int keyCode);
    static bool GetKeyDown(int keyCode);
    static bool GetKeyUp(int keyCode);

    // ---- injection (applied from the next frame on)
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void EndTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);
    // A touch down on one frame and up on the next.
    static void Tap(Vector2 position, int fingerId = 0);
    static void PushMouseState(const MouseState& state);
    // A new mouse state from the last one with the position (or one button) changed.
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool down);
    // Moves the hardware pointer now; queued states keep their buttons and take the position.
    static void WarpMousePosition(Vector2 position);
    static MouseState lastQueuedMouseState();
    // Drops queued input and the current state.
    static void Reset();

    // Applies the queued input for a new frame (touches, the mice, the keyboard, the gamepad,
    // then the input actions); the world's input phase calls it.
    static void NextFrame();
    // Makes sure the input phase runs NextFrame (every injection and device calls it).
    static void EnsureHooked();
};

}  // namespace Engine
