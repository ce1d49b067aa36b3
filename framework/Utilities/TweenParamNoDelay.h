#pragma once
// Tween settings a component keeps for its own tweens: a duration and an ease curve. The
// default curve is flat at both ends (3t^2 - 2t^3), not a straight line. Each record holds its
// own curve.
#include "engine/animation/AnimationCurve.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Utilities {

class TweenParamNoDelay {
public:
    TweenParamNoDelay() = default;
    virtual ~TweenParamNoDelay() = default;

    float Time = 1;  // seconds
    Engine::AnimationCurve Curve = DefaultCurve();

    static void Reflect(Engine::TypeBuilder<TweenParamNoDelay>& t);

    // Keys (0, 0) and (1, 1), every tangent 0.
    static Engine::AnimationCurve DefaultCurve() { return Engine::AnimationCurve::EaseInOut(0, 0, 1, 1); }
};

}  // namespace Tarn::Utilities
