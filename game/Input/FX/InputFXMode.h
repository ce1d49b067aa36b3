#pragma once
#include <cstdint>

namespace Tarn::Inputs::FX {

// Which pool is in use: the in-game screens' or the menus'.
enum class InputFXMode : int32_t { Ingame = 0, Outgame = 1 };

}  // namespace Tarn::Inputs::FX
