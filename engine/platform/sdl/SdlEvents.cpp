/*
 * Feeds made-up input to SDL so that it arrives like the real thing. The mouse, key, window and
 * quit calls each push one event onto SDL's queue. The pad calls instead set the state of a
 * virtual controller, which SDL reports itself; they need a successful PlugVirtualPad first and do
 * nothing without a pad. One pad is shared by all callers until UnplugVirtualPad.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Keyboard.h"
#include "engine/platform/sdl/SdlGamepadButtons.h"

namespace Engine::Sdl {

namespace {
SDL_Keycode SymOf(int code) {
    switch (code) {
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Return:
            return SDLK_RETURN;
        case KeyCode::Backspace:
            return SDLK_BACKSPACE;
        case KeyCode::Tab:
            return SDLK_TAB;
        case KeyCode::LeftArrow:
            return SDLK_LEFT;
        case KeyCode::RightArrow:
            return SDLK_RIGHT;
        case KeyCode::UpArrow:
            return SDLK_UP;
        case KeyCode::DownArrow:
            return SDLK_DOWN;
        default:
            // Other codes pass through unchanged, which relies on their having the same value as
            // SDL's keycodes.
            return static_cast<SDL_Keycode>(code);
    }
}
// Returns a reference so that plugging and unplugging can assign the one handle; null means no pad
// is plugged.
SDL_Joystick*& VirtualPad() {
    static SDL_Joystick* pad = nullptr;
    return pad;
}
int Pixel(float v) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    // Wheel amounts pass through here too, so a scroll of 0.4 becomes 0.
    return static_cast<int>(std::lround(v));
}
}  // namespace

void SdlEvents::MouseMotion(Vector2 window) {
    // Zeroing the event leaves the fields not set below, such as the window id and timestamp, at 0
    // rather than at stack garbage.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Pixel(window.x);
    e.motion.y = Pixel(window.y);
    SDL_PushEvent(&e);
}

void SdlEvents::MouseButton(Vector2 window, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // 1 is right and 2 is middle; every other number, 0 included, counts as left.
    e.button.button = button == 1 ? SDL_BUTTON_RIGHT : button == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = Pixel(window.x);
    e.button.y = Pixel(window.y);
    SDL_PushEvent(&e);
}

void SdlEvents::MouseWheel(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = Pixel(x);
    e.wheel.y = Pixel(y);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void SdlEvents::Key(int keyCode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SymOf(keyCode);
    // Looked up from the sym through the current keyboard layout, so code that reads scancodes
    // sees the same key as code that reads syms.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void SdlEvents::Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

namespace {
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}
}  // namespace

void SdlEvents::Focus(bool gained) {
    PushWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void SdlEvents::Minimise(bool minimised) {
    PushWindowEvent(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

bool SdlEvents::PlugVirtualPad() {
    // A second call keeps the plugged pad and skips the init below, so the single quit in
    // UnplugVirtualPad still balances it.
    if (VirtualPad()) return true;
    // SDL drops controller input while no window has focus, and an offscreen window never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return false;
    // The result is a device index, good for opening the pad now but liable to shift as joysticks
    // come and go, so it isn't stored.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return false;
    VirtualPad() = SDL_JoystickOpen(index);
    return VirtualPad() != nullptr;
}

void SdlEvents::SetVirtualPadButton(GamepadButton button, bool down) {
    if (!VirtualPad()) return;
    // The table pairs the engine's buttons with SDL's; a button without an entry changes nothing.
    for (auto [ours, theirs] : kGamepadButtons)
        if (ours == button) SDL_JoystickSetVirtualButton(VirtualPad(), theirs, down ? 1 : 0);
}

void SdlEvents::SetVirtualPadLeftStick(Vector2 stick) {
    if (!VirtualPad()) return;
    auto axis = [](float v) {
        // Clamping first keeps the result within Sint16: 1 gives 32767, 0.5 gives 16384, and 2 is
        // held to 32767 instead of overflowing the cast.
        return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    SDL_JoystickSetVirtualAxis(VirtualPad(), SDL_CONTROLLER_AXIS_LEFTX, axis(stick.x));
    // SDL's y points down.
    SDL_JoystickSetVirtualAxis(VirtualPad(), SDL_CONTROLLER_AXIS_LEFTY, axis(-stick.y));
}

void SdlEvents::UnplugVirtualPad() {
    if (!VirtualPad()) return;
    // The instance id must be read before the close, which invalidates the handle; it stays the
    // same while device indices move.
    const SDL_JoystickID id = SDL_JoystickInstanceID(VirtualPad());
    SDL_JoystickClose(VirtualPad());
    VirtualPad() = nullptr;
    // Detaching takes a device index, so the present joysticks are searched for the one carrying
    // the saved id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    // Pairs with the init in PlugVirtualPad and comes last, as the calls above need the joystick
    // subsystem running.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
}

}  // namespace Engine::Sdl
