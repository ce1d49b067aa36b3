#pragma once
// The gamepad's buttons as SDL's game-controller buttons (SDL's layout names the face buttons
// by position as ours does: A is south, Y north).
#include <SDL.h>

#include <array>
#include <utility>

#include "engine/input/Gamepad.h"

namespace Engine::Sdl {

inline constexpr std::array<std::pair<GamepadButton, SDL_GameControllerButton>, 10> kGamepadButtons{{
    {GamepadButton::South, SDL_CONTROLLER_BUTTON_A},
    {GamepadButton::East, SDL_CONTROLLER_BUTTON_B},
    {GamepadButton::West, SDL_CONTROLLER_BUTTON_X},
    {GamepadButton::North, SDL_CONTROLLER_BUTTON_Y},
    {GamepadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {GamepadButton::Select, SDL_CONTROLLER_BUTTON_BACK},
    {GamepadButton::LeftShoulder, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {GamepadButton::RightShoulder, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {GamepadButton::LeftStickPress, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {GamepadButton::RightStickPress, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
}};

}  // namespace Engine::Sdl
