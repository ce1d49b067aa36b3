#pragma once
// TweenParamNoDelay with a wait before the tween starts.
#include "framework/Utilities/TweenParamNoDelay.h"

namespace Tarn::Utilities {

class TweenParam : public TweenParamNoDelay {
public:
    TweenParam() = default;
    explicit TweenParam(float _time) { Time = _time; }

    float Delay = 0;  // seconds

    static void Reflect(Engine::TypeBuilder<TweenParam>& t);
};

}  // namespace Tarn::Utilities
