/*
 * Binds the four numbers of a keyframe to their stored keys, so curves in content can be read.
 */
#include "engine/animation/Keyframe.h"

#include "engine/reflection/TypeBuilder.h"

namespace Engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent);
    t.Field("outTangent", &Keyframe::outTangent);
}

}  // namespace Engine
