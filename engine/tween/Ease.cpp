/*
 * Maps normalised time t to an eased value, with one switch behind every route. Evaluate passes
 * the ease at run time, while kFunctions holds one function per ease with the ease fixed as a
 * template argument and default parameters. The parameter s is the overshoot for the Back eases
 * and the amplitude for the Elastic ones; period matters only to Elastic, and the rest ignore
 * both.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine::Easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four arcs of one parabola, where 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75.
// Each later arc is shifted to its own lowest point and lifted so that it meets its neighbours at
// 1. The second bottoms out at 0.75 and rises by 0.25 at either edge.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float InBounce(float t) {
    // The same curve turned about its middle, so the small bounces come first.
    return 1 - OutBounce(1 - t);
}

// Elastic: amplitude a (at least 1) and period p in normalised time; s is the phase that makes
// the curve pass through its end points.
float ElasticPhase(float& a, float p) {
    // Written back through the reference, so the caller scales by the raised amplitude too; below
    // 1, asin would get an argument over 1 and give NaN. With a = 1 and p = 0.3 the phase is a
    // quarter period, 0.075.
    if (a < 1) a = 1;
    return p / kTwoPi * std::asin(1 / a);
}

constexpr bool IsElastic(Ease ease) {
    return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

// The one body of every ease: inlined into Evaluate, and into each ease's own function, where
// the switch folds away.
[[gnu::always_inline]] inline float EvaluateInline(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        // An ease left unset behaves as OutQuad.
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2 * t * t;
            // The second half is remapped to 0..1 and joined on at 0.5: t = 0.75 becomes 0.5 and
            // yields 0.875.
            t = 2 * t - 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            // Here the second half runs from -1 to 0 instead, so the power term fades out at the
            // end: t = 0.75 becomes -0.5 and yields 0.9375. The quartic form below needs the
            // opposite sign because an even power loses the minus.
            t = 2 * t - 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = 2 * t - 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = 2 * t - 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // exactly 0. The other exponential eases pin their ends for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Ease::InCirc:
            // The circular eases need t within 0..1; past 1 this root's argument turns negative
            // and the result is NaN.
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            if (t < 0.5f) return -0.5f * (std::sqrt(1 - 4 * t * t) - 1);
            t = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // A period of zero or less selects the built-in one, which is longer for InOutElastic.
            float p = period > 0 ? period : 0.3f;
            float a = s;
            float phase = ElasticPhase(a, p);
            t -= 1;
            return -(a * std::pow(2.0f, 10 * t) * std::sin((t - phase) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float p = period > 0 ? period : 0.3f;
            float a = s;
            float phase = ElasticPhase(a, p);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - phase) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float p = period > 0 ? period : 0.45f;
            float a = s;
            float phase = ElasticPhase(a, p);
            // Time now runs from -1 to 1, and both branches give 0.5 at the middle, since the sine
            // there is -1/a.
            t = 2 * t - 1;
            if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - phase) * kTwoPi / p));
            return a * std::pow(2.0f, -10 * t) * std::sin((t - phase) * kTwoPi / p) * 0.5f + 1;
        }
        case Ease::InBack:
            // Negative while t is below s / (s + 1), which is the pull back before the move: s = 1
            // and t = 0.25 give -0.03125. With s = 0 it is plain t cubed.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack: {
            // Both halves share the enlarged overshoot, dipping below 0 early and passing 1 late,
            // and meet at 0.5.
            float s2 = s * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s2 + 1) * t - s2));
            t -= 2;
            return 0.5f * (t * t * ((s2 + 1) * t + s2) + 2);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a whole bounce at half height: t = 0.25 takes InBounce(0.5) = 0.234375
            // and returns about 0.117.
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the cases above, which is then treated as linear.
    return t;
}

template <Ease E>
float WithDefaults(float t) {
    // Elastic gets amplitude 1 instead of the overshoot constant, and the period of 0 picks each
    // ease's built-in one. The two-argument Evaluate uses the same defaults, so both routes agree.
    return EvaluateInline(E, t, IsElastic(E) ? 1.0f : kDefaultOvershoot, 0);
}

template <size_t... I>
constexpr std::array<Function, kEaseCount> MakeFunctions(std::index_sequence<I...>) {
    return {&WithDefaults<static_cast<Ease>(I)>...};
}
}  // namespace

namespace detail {
// Filled at compile time, so static initialisers elsewhere can use the table whatever order they
// run in.
constinit const std::array<Function, kEaseCount> kFunctions =
    MakeFunctions(std::make_index_sequence<kEaseCount>());
}  // namespace detail

float Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, IsElastic(ease) ? 1.0f : kDefaultOvershoot, 0);
}

float Evaluate(Ease ease, float t, float s, float period) {
    return EvaluateInline(ease, t, s, period);
}

}  // namespace Engine::Easing
