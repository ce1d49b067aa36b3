#pragma once
// RGBA colour with float channels, normally in [0, 1] (higher for HDR). Equality is approximate
// (squared distance of the four channels below 1e-10). Converts to and from Vector4 and Color32.
#include <string>

#include "engine/math/Color32.h"
#include "engine/math/IndexOutOfRangeException.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }
    // Bytes map to channel / 255.
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Each channel clamped to [0, 1], scaled by 255 and rounded half to even (NaN gives 0).
    operator Color32() const;

    friend constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    constexpr float& operator[](int index) {
        if (index == 0) return r;
        if (index == 1) return g;
        if (index == 2) return b;
        if (index == 3) return a;
        throw IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
    constexpr float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Perceived brightness (Rec. 601 weights); alpha ignored.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Largest of r, g and b; alpha ignored.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB to linear and back, per colour channel; alpha unchanged.
    Color linear() const;
    Color gamma() const;

    // Hue, saturation and value in [0, 1] (hue wraps around). Without hdr the result is clamped to
    // [0, 1]; alpha is 1.
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
    static void RGBToHSV(Color rgb, float& H, float& S, float& V);

    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)"
    std::string ToString() const;
};

}  // namespace Engine
