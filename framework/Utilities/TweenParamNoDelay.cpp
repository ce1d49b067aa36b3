/*
 * Registers the duration and the ease curve for reflection under their member names.
 */
#include "framework/Utilities/TweenParamNoDelay.h"

namespace Tarn::Utilities {

void TweenParamNoDelay::Reflect(Engine::TypeBuilder<TweenParamNoDelay>& t) {
    t.Field("Time", &TweenParamNoDelay::Time);
    t.Field("Curve", &TweenParamNoDelay::Curve);
}

}  // namespace Tarn::Utilities
