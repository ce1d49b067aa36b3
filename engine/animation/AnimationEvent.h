#pragma once
// A call that a state makes at a point of its playhead: the method `functionName` of the
// components on the animator's object, with the one parameter the method takes.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

struct AnimationEvent {
    float time = 0;  // seconds from the start of one run of the state
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;  // also the argument of a bool method (non-zero is true)
    float floatParameter = 0;
    // Given to a method that takes an Engine::Object*. Set in code; content references arrive
    // with the asset loader's reference fields.
    std::shared_ptr<Object> objectReferenceParameter;

    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

}  // namespace Engine
