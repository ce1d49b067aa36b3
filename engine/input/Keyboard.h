#pragma once
// The keyboard: keys by key code (the ASCII code for printable keys, 27 for Escape), each with
// its per-frame edges. Injected key changes are queued and take effect at the next input update,
// one change per key per frame, so a press and release of one key take two frames.
#include <string_view>

#include "engine/input/Mouse.h"

namespace Engine {

namespace KeyCode {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int LeftArrow = 276;
inline constexpr int RightArrow = 275;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
}  // namespace KeyCode

class Keyboard {
public:
    // The keyboard is always there.
    static Keyboard& current();

    ButtonControl key(int code) const;
    // Some key went down, is held or was released this frame.
    ButtonControl anyKey() const;

    // A key code by name ("escape", "space", "a", "up"...); -1 for an unknown name.
    static int CodeOf(std::string_view name);

    // ---- injection (applied at the next input update)
    static void SetKey(int code, bool down);
    // Down on one frame, up on the next.
    static void Press(int code);

    // Applies the queued changes for a new frame (the input update calls it).
    static void NextFrame();
};

}  // namespace Engine
