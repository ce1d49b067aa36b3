/*
 * Registers the base record's fields first, then adds the delay.
 */
#include "framework/Utilities/TweenParam.h"

namespace Tarn::Utilities {

void TweenParam::Reflect(Engine::TypeBuilder<TweenParam>& t) {
    t.Base<TweenParamNoDelay>();
    t.Field("Delay", &TweenParam::Delay);
}

}  // namespace Tarn::Utilities
