#pragma once
// Scalar maths with the engine's rules: degrees for angles, float results, approximate equality
// relative to the operands, and rounding half to even.
#include <climits>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>
#include <span>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float (a denormal), not the machine epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Integer overloads are constrained templates so that a float mixed with int literals
// (Clamp(0.5f, 0, 1)) picks the float overload instead of being ambiguous.
constexpr float Abs(float f) {
    return f < 0 ? -f : f;
}
template <std::integral T>
constexpr T Abs(T v) {
    return v < 0 ? static_cast<T>(-v) : v;
}

constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
template <std::integral T>
constexpr T Min(T a, T b) {
    return a < b ? a : b;
}
template <std::integral T>
constexpr T Max(T a, T b) {
    return a > b ? a : b;
}
// An empty list gives 0.
template <class T>
constexpr T MinOf(std::span<const T> values) {
    if (values.empty()) return T{};
    T m = values[0];
    for (T v : values)
        if (v < m) m = v;
    return m;
}
template <class T>
constexpr T MaxOf(std::span<const T> values) {
    if (values.empty()) return T{};
    T m = values[0];
    for (T v : values)
        if (v > m) m = v;
    return m;
}
constexpr float Min(std::span<const float> values) {
    return MinOf(values);
}
constexpr float Max(std::span<const float> values) {
    return MaxOf(values);
}
constexpr int Min(std::span<const int> values) {
    return MinOf(values);
}
constexpr int Max(std::span<const int> values) {
    return MaxOf(values);
}
constexpr float Min(std::initializer_list<float> values) {
    return MinOf(std::span(values.begin(), values.size()));
}
constexpr float Max(std::initializer_list<float> values) {
    return MaxOf(std::span(values.begin(), values.size()));
}
constexpr int Min(std::initializer_list<int> values) {
    return MinOf(std::span(values.begin(), values.size()));
}
constexpr int Max(std::initializer_list<int> values) {
    return MaxOf(std::span(values.begin(), values.size()));
}

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
template <std::integral T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Trigonometry and powers run in double and round once to float.
inline float Sin(float f) {
    return static_cast<float>(std::sin(static_cast<double>(f)));
}
inline float Cos(float f) {
    return static_cast<float>(std::cos(static_cast<double>(f)));
}
inline float Tan(float f) {
    return static_cast<float>(std::tan(static_cast<double>(f)));
}
inline float Asin(float f) {
    return static_cast<float>(std::asin(static_cast<double>(f)));
}
inline float Acos(float f) {
    return static_cast<float>(std::acos(static_cast<double>(f)));
}
inline float Atan(float f) {
    return static_cast<float>(std::atan(static_cast<double>(f)));
}
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Sqrt(float f) {
    return static_cast<float>(std::sqrt(static_cast<double>(f)));
}
inline float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
inline float Exp(float power) {
    return static_cast<float>(std::exp(static_cast<double>(power)));
}
inline float Log(float f) {
    return static_cast<float>(std::log(static_cast<double>(f)));
}
inline float Log(float f, float p) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
}
inline float Log10(float f) {
    return static_cast<float>(std::log10(static_cast<double>(f)));
}
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}

// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), independent of the FPU rounding mode.
inline float Round(float f) {
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return std::round(f);
}

// Float-to-int conversion that is defined for every input: values beyond the int range clamp to
// INT_MIN / INT_MAX (infinities included) and NaN gives 0.
inline int ToIntClamped(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}
inline int RoundToInt(float f) {
    return ToIntClamped(Round(f));
}
inline int FloorToInt(float f) {
    return ToIntClamped(std::floor(static_cast<double>(f)));
}
inline int CeilToInt(float f) {
    return ToIntClamped(std::ceil(static_cast<double>(f)));
}

// 1 for zero and positive values, -1 otherwise.
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps t into [0, length].
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring toward target; currentVelocity carries the state between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Power curve applied to |value| / absmax, sign kept; values beyond absmax pass through.
inline float Gamma(float value, float absmax, float gamma) {
    bool negative = value < 0.0f;
    float absval = Abs(value);
    if (absval > absmax) return negative ? -absval : absval;
    float result = Pow(absval / absmax, gamma) * absmax;
    return negative ? -result : result;
}

// sRGB transfer curves; values above 1 follow a plain 2.2 power.
inline float GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    if (value < 1.0f) return Pow((value + 0.055f) / 1.055f, 2.4f);
    return Pow(value, 2.2f);
}
inline float LinearToGammaSpace(float value) {
    if (value <= 0.0f) return 0.0f;
    if (value <= 0.0031308f) return 12.92f * value;
    if (value < 1.0f) return 1.055f * Pow(value, 1.0f / 2.4f) - 0.055f;
    return Pow(value, 1.0f / 2.2f);
}

// Zero and negative values are not powers of two.
constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
// Smallest power of two >= value; 0 for values <= 0, and 2^30 (the largest int power of two) for
// values above it.
constexpr int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;
    unsigned v = static_cast<unsigned>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}
// Nearest power of two; a value halfway between two goes up (3 -> 4).
constexpr int ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    return value - prev < next - value ? prev : next;
}

}  // namespace Engine::Mathf
