/*
 * Registers the event's plain fields under the names used for reflection; objectReferenceParameter
 * is not among them, so it has to be set separately.
 */
#include "engine/animation/AnimationEvent.h"

namespace Engine {

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time);
    t.Field("functionName", &AnimationEvent::functionName);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
    t.Field("floatParameter", &AnimationEvent::floatParameter);
}

}  // namespace Engine
