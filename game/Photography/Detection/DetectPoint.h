#pragma once
// A hand-placed point of a detection target, in the target object's local space.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::PhotographySystem::Detection {

struct DetectPoint {
    std::string name;
    Engine::Vector3 localPosition;

    static void Reflect(Engine::TypeBuilder<DetectPoint>& t);
};

}  // namespace Tarn::PhotographySystem::Detection
