#pragma once
// RGBA colour with byte channels; converts to and from Color (see Color.h).
#include <cstdint>

#include "engine/math/Mathf.h"

namespace Engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    // Per channel a + (b - a) * t with t clamped to [0, 1], truncated.
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        t = Mathf::Clamp01(t);
        auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
        return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
    }
};

}  // namespace Engine
