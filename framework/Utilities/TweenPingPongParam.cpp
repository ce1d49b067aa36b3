/*
 * Registers the two fades and the hold between them in playing order, each under the name of its
 * member.
 */
#include "framework/Utilities/TweenPingPongParam.h"

namespace Tarn::Utilities {

void TweenPingPongParam::Reflect(Engine::TypeBuilder<TweenPingPongParam>& t) {
    t.Field("TimeIn", &TweenPingPongParam::TimeIn);
    t.Field("CurveIn", &TweenPingPongParam::CurveIn);
    t.Field("TimeWaiting", &TweenPingPongParam::TimeWaiting);
    t.Field("TimeOut", &TweenPingPongParam::TimeOut);
    t.Field("CurveOut", &TweenPingPongParam::CurveOut);
}

}  // namespace Tarn::Utilities
