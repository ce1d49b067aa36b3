#pragma once
#include <string>

#include "engine/math/Color.h"

namespace ColorExtension {

// Red, green and blue as upper-case hex, each channel × 255 cut toward zero and written with at
// least two digits (alpha ignored): (0.5, 1, 0) -> "7FFF00".
std::string ToHex(const Engine::Color& color);

}  // namespace ColorExtension
