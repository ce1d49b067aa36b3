#pragma once
// The keyboard: keys by key code (the ASCII code for printable keys, 27 for Escape), each with
// its per-frame edges. Injected key changes are queued and take effect at the next input update,
// one change per key per frame, so a press and release of one key take two frames.
#include <string>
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
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
}  // namespace KeyCode

class Keyboard {
public:
    // The keyboard is always there.
    static Keyboard& current();

    ButtonControl key(int code) const;
    // Some key went down, is held or was released this frame.
    ButtonControl anyKey() const;

    // A key code by name ("escape", "space", "a", "up", "leftCtrl"...); -1 for an unknown name.
    static int CodeOf(std::string_view name);

    // The text typed this frame (UTF-8), as a focused input field takes it.
    static const std::string& inputString();

    // ---- injection (applied at the next input update)
    static void SetKey(int code, bool down);
    // Down on one frame, up on the next.
    static void Press(int code);
    // Text typed, delivered whole at the next input update (a window's text events, a script).
    static void TypeText(std::string_view text);

    // Applies the queued changes for a new frame (the input update calls it).
    static void NextFrame();
};

}  // namespace Engine
