#include "framework/Extensions/ColorExtension.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ColorExtension {
namespace {
// Defined for every channel: NaN counts as 0, values past the int range as its ends.
int32_t Scaled(float channel) {
    float v = channel * 255.0f;
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}
// A negative number shows its 32-bit two's complement, as hex formatting of an int does.
std::string Hex2(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X", static_cast<uint32_t>(v));
    return buf;
}
}  // namespace

std::string ToHex(const Engine::Color& color) {
    return Hex2(Scaled(color.r)) + Hex2(Scaled(color.g)) + Hex2(Scaled(color.b));
}

}  // namespace ColorExtension
