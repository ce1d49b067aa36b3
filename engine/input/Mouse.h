#pragma once
// Mouse devices as the input layer sees them: a pointer position, the motion of this frame and
// buttons with their per-frame edges. current() is the hardware mouse over Engine::Input's mouse
// state (null until a mouse state has been injected). AddMouse adds a device of its own under a
// layout name (the gamepad's "VirtualMouse"): the game writes its position and motion, and
// queues button states that take effect at the next input update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

struct ButtonControl {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;
};

struct MouseState;

class Mouse {
public:
    virtual ~Mouse() = default;
    virtual Vector2 position() const;
    // This frame's motion.
    virtual Vector2 delta() const;
    virtual ButtonControl leftButton() const;
    virtual ButtonControl rightButton() const;
    virtual ButtonControl middleButton() const;
    // This frame's wheel motion.
    virtual Vector2 scroll() const;
    virtual const std::string& layout() const;
    // The device name: the layout, with a number for a second device of one layout.
    virtual const std::string& name() const;
    // Moves the pointer there now (also what the device reports as its position).
    virtual void WarpCursorPosition(Vector2 position);
    // Writes the motion the device reports for this frame.
    virtual void SetDelta(Vector2 delta);
    // The state the device takes at the next input update.
    virtual void QueueState(const MouseState& state);
    // The last state queued (or the current one when none is).
    virtual MouseState lastQueuedState() const;

    static Mouse* current();

    // ---- added devices
    static std::shared_ptr<Mouse> AddMouse(std::string_view layout);
    static void RemoveDevice(const std::shared_ptr<Mouse>& device);
    static bool IsAdded(const Mouse* device);
    static const std::vector<std::shared_ptr<Mouse>>& addedDevices();
    // Applies the added devices' queued states (the input update calls it).
    static void NextFrame();
};

}  // namespace Engine
