#pragma once
// Settings of a fade in, a hold and a fade out, each fade with its own ease curve (by default
// flat at both ends, like TweenParamNoDelay's).
#include "engine/animation/AnimationCurve.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/TweenParamNoDelay.h"

namespace Tarn::Utilities {

class TweenPingPongParam {
public:
    float TimeIn = 1;  // seconds
    Engine::AnimationCurve CurveIn = TweenParamNoDelay::DefaultCurve();
    float TimeWaiting = 1;  // hold between the fades, seconds
    float TimeOut = 1;      // seconds
    Engine::AnimationCurve CurveOut = TweenParamNoDelay::DefaultCurve();

    static void Reflect(Engine::TypeBuilder<TweenPingPongParam>& t);
};

}  // namespace Tarn::Utilities
