#include "engine/platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <cmath>

#include "engine/input/Keyboard.h"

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
            return static_cast<SDL_Keycode>(code);
    }
}
int Pixel(float v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

void SdlEvents::MouseMotion(Vector2 window) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Pixel(window.x);
    e.motion.y = Pixel(window.y);
    SDL_PushEvent(&e);
}

void SdlEvents::MouseButton(Vector2 window, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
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
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    SDL_PushEvent(&e);
}

void SdlEvents::Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace Engine::Sdl
