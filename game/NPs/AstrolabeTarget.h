#pragma once
// One turning ring of the astrolabe in the panorama: its dial row, the ring, the ring's base
// rotation and the degrees per dial step.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::NPs {

struct AstrolabeTarget {
    std::string Key;
    Engine::Ref<Engine::Transform> Obj;
    Engine::Vector3 Rotation{0, -90, 0};
    float UnitAngle = 0;

    static void Reflect(Engine::TypeBuilder<AstrolabeTarget>& t);
};

}  // namespace Tarn::NPs
