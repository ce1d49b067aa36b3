#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace Basalt {

class ColorHelper {
public:
    ColorHelper() = default;
    // "RRGGBB" (either letter case, no '#'; characters after the sixth are ignored) as an opaque
    // colour. Throws ArgumentOutOfRangeException for fewer than six characters and
    // FormatException for a pair that is not hexadecimal, pair by pair from the left.
    static Engine::Color HexToColor(std::string_view hex);
};

}  // namespace Basalt
