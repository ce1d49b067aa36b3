#pragma once
// The named eases (Robert Penner's set) and their evaluation over normalised time.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

enum class Ease : std::uint8_t {
    Unset,  // the tween library's default
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// The overshoot of the Back eases when none is given (Elastic's amplitude defaults to 1).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at normalised time t (0..1): 0 at t = 0 and 1 at t = 1; Back and Elastic leave 0..1
// in between. Unset evaluates as OutQuad.
float Evaluate(Ease ease, float t);
// overshootOrAmplitude: Back's overshoot, Elastic's amplitude (below 1 counts as 1). period:
// Elastic's period as a fraction of the duration (0 or less: 0.3, and 0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

// One ease as a plain function of t, its parameters at their defaults (the two-argument
// Evaluate, result for result), for a caller that evaluates the same ease for many values.
using Function = float (*)(float t);
inline constexpr size_t kEaseCount = static_cast<size_t>(Ease::InOutBounce) + 1;
namespace detail {
extern const std::array<Function, kEaseCount> kFunctions;
}
// `ease` must be a named ease (Unset included).
inline Function FunctionOf(Ease ease) {
    return detail::kFunctions[static_cast<size_t>(ease)];
}
}  // namespace Easing

}  // namespace Engine
