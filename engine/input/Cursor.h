#pragma once
// The system (hardware) cursor: shown or hidden, free or confined to the window. Headless there
// is nothing to draw or hold, so this only keeps the state the game sets, which the window
// applies and tests check.
namespace Engine {

enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
    // Confined (or Locked) keeps the system pointer inside the window until set back to None.
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
};

}  // namespace Engine
