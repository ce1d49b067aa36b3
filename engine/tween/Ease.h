#pragma once
// The named eases (Robert Penner's set) and their evaluation over normalised time.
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
}  // namespace Easing

}  // namespace Engine
