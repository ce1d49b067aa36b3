#pragma once
// Window events pushed into SDL's queue as the desktop would send them, so tests (and scripted
// demos) drive the window back end without a person at it. Window coordinates: pixels from the
// window's top-left corner.
#include "engine/input/Gamepad.h"
#include "engine/math/Vector2.h"

namespace Engine::Sdl {

class SdlEvents {
public:
    static void MouseMotion(Vector2 window);
    // Button 0 left, 1 right, 2 middle.
    static void MouseButton(Vector2 window, int button, bool down);
    static void MouseWheel(float x, float y);
    // A key by the keyboard's key code (KeyCode::Escape, 'a' ...).
    static void Key(int keyCode, bool down);
    static void Quit();
    // The window gaining or losing the focus, minimised or restored.
    static void Focus(bool gained);
    static void Minimise(bool minimised);

    // A virtual game controller plugged in (SDL's own stand-in for a device), its buttons and
    // left stick set, and unplugged. One at a time; false when SDL cannot make one.
    static bool PlugVirtualPad();
    static void SetVirtualPadButton(GamepadButton button, bool down);
    static void SetVirtualPadLeftStick(Vector2 stick);
    static void UnplugVirtualPad();
};

}  // namespace Engine::Sdl
