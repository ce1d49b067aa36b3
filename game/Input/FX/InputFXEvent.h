#pragma once
#include <cstdint>

namespace Tarn::Inputs::FX {

// What asks for a click effect.
enum class InputFXEvent : int32_t { Click = 0, DragEnd = 1, ZoomEnd = 2 };

}  // namespace Tarn::Inputs::FX
