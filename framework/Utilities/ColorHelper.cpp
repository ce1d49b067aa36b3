#include "framework/Utilities/ColorHelper.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/text/Utf16.h"

namespace Basalt {
namespace {
int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Engine::Color ColorHelper::HexToColor(std::string_view hex) {
    const std::u16string units = Engine::Utf16::FromUtf8(hex);
    float channels[3];
    for (size_t pair = 0; pair < 3; ++pair) {
        const size_t at = pair * 2;
        if (units.size() < at + 2)
            throw Engine::ArgumentOutOfRangeException(
                "Index and length must refer to a location within the string.");
        int hi = HexDigit(units[at]), lo = HexDigit(units[at + 1]);
        if (hi < 0 || lo < 0) throw Engine::FormatException("Could not find any recognizable digits.");
        channels[pair] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

}  // namespace Basalt
