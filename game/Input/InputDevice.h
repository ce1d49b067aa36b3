#pragma once
// What drives the pointer: the mouse (or touch), or the gamepad's virtual mouse.
#include <cstdint>

namespace Tarn::Inputs {

enum class InputDevice : int32_t { Mouse = 0, Gamepad = 1 };

}  // namespace Tarn::Inputs
